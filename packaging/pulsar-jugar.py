#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Estudio Telmurcio
# SPDX-License-Identifier: GPL-3.0-or-later
"""Presses Jugar in the running game through the accessibility tree (AT-SPI)
and waits for the game window's controls to show. Works where no input can
be injected, such as a headless Wayland compositor.

    pulsar-jugar.py [--sin-pulsar] [application-name]     (default: telmurcio)

--sin-pulsar only waits for the game window (Jugar was pressed some other way).
Needs the session D-Bus with the AT-SPI bus, and the game started with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1. Exits 0 once the window shows.
"""
import sys
import time

import pyatspi

argumentos = sys.argv[1:]
pulsar = "--sin-pulsar" not in argumentos
argumentos = [a for a in argumentos if a != "--sin-pulsar"]
programa = argumentos[0] if argumentos else "telmurcio"
TITULO = "Detective Telmurcio"


def falla(mensaje):
    print(f"FAIL: {mensaje}", file=sys.stderr)
    sys.exit(1)


def esperar(que, buscar, segundos=10):
    limite = time.monotonic() + segundos
    while time.monotonic() < limite:
        try:
            encontrado = buscar()
        except Exception:  # the tree can change under us while the game starts
            encontrado = None
        if encontrado is not None:
            return encontrado
        time.sleep(0.1)
    falla(f"{que} did not appear in the accessibility tree within {segundos} s")


def aplicacion():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == programa:
            return app
    return None


def buscar(raiz, rol, nombre, visible=False):
    def coincide(n):
        if n is None or n.getRole() != rol or n.name != nombre:
            return False
        return not visible or n.getState().contains(pyatspi.STATE_SHOWING)
    return pyatspi.findDescendant(raiz, coincide)


def ventana_de(nodo):
    while nodo.parent is not None and nodo.parent.getRole() != pyatspi.ROLE_APPLICATION:
        nodo = nodo.parent
    return nodo


app = esperar(f"the application {programa!r}", aplicacion, 20)
print(f"application: {app.name}")
if pulsar:
    boton = esperar("the Jugar button", lambda: buscar(app, pyatspi.ROLE_PUSH_BUTTON, "Jugar", True))
    acciones = boton.queryAction()
    nombres = [acciones.getName(i) for i in range(acciones.nActions)]
    if "Press" not in nombres:
        falla(f"the Jugar button offers no Press action (it has {nombres})")
    if not acciones.doAction(nombres.index("Press")):
        falla("the Jugar button refused its Press action")
    print("pressed Jugar")
# The menu and the game window share the title: the game window is the one
# that holds the inventory.
inventario = esperar("the showing list 'Inventario'",
                     lambda: buscar(app, pyatspi.ROLE_LIST, "Inventario", True))
juego = ventana_de(inventario)
if juego.name != TITULO or not juego.getState().contains(pyatspi.STATE_SHOWING):
    falla(f"the inventory is in {juego.getRoleName()} {juego.name!r}, not in a showing window {TITULO!r}")
esperar("the showing list 'Mensajes'", lambda: buscar(juego, pyatspi.ROLE_LIST, "Mensajes", True))
extension = juego.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
print(f"game window {juego.name!r} ({juego.getRoleName()}, {extension.width} x {extension.height}) "
      "shows the lists 'Inventario' and 'Mensajes'")
