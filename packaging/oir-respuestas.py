#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens to the running game as a screen reader does (AT-SPI events), presses
Jugar through the accessibility tree and waits to hear the opening message on
the list 'Mensajes' and the scene's things as children of the scene.

    oir-respuestas.py [application-name]     (default: telmurcio)

Needs the session D-Bus with the AT-SPI bus, and the game started with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, on its main menu. Exits 0 once heard.
"""
import sys

import pyatspi
from gi.repository import GLib

programa = sys.argv[1] if len(sys.argv) > 1 else "telmurcio"
SEGUNDOS = 20
oido = []


def falla(mensaje):
    print(f"FAIL: {mensaje}", file=sys.stderr)
    sys.exit(1)


def aplicacion():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == programa:
            return app
    return None


# Qt sends the new text as the source's description, not in the event's data.
def oir(evento):
    try:
        nombre, texto = evento.source.name, evento.source.description
    except Exception:  # gone already
        return
    if not evento.type.startswith("object:property-change:accessible-description") or not texto:
        return
    oido.append((nombre, texto))
    print(f"heard on {nombre!r}: {texto!r}")
    if nombre == "Mensajes":
        pyatspi.Registry.stop()


def pulsar_jugar():
    app = aplicacion()
    if app is None:
        return True  # not up yet: try again
    boton = pyatspi.findDescendant(app, lambda n: n is not None and n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                   and n.name == "Jugar")
    if boton is None:
        return True
    acciones = boton.queryAction()
    nombres = [acciones.getName(i) for i in range(acciones.nActions)]
    acciones.doAction(nombres.index("Press"))
    print("pressed Jugar")
    return False


pyatspi.Registry.registerEventListener(oir, "object:property-change:accessible-description")
GLib.timeout_add(200, pulsar_jugar)
GLib.timeout_add_seconds(SEGUNDOS, pyatspi.Registry.stop)
pyatspi.Registry.start()
if not any(nombre == "Mensajes" for nombre, _ in oido):
    falla(f"nothing was heard on 'Mensajes' within {SEGUNDOS} s")

# The scene names the things of the screen on show.
app = aplicacion()
escena = pyatspi.findDescendant(app, lambda n: n is not None and n.childCount > 0
                                and all(h is not None and h.getRole() == pyatspi.ROLE_IMAGE for h in n))
if escena is None:
    falla("no scene with things as its children")
cosas = [h.name for h in escena]
if not all(cosas):
    falla(f"the scene has things without a name: {cosas}")
print(f"the scene shows {len(cosas)} things: {', '.join(cosas)}")
