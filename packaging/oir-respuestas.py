#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens to the running game as a screen reader does (AT-SPI events), presses
Jugar through the accessibility tree and waits to hear the opening message on
the list 'Mensajes'. Then plays a little with real key presses (xdotool), as a
player who cannot see: Left to the next screen, Tab to its first thing, 1 for
the first verb and Enter on the thing; it must hear the place entered, the
thing focused (and see the focus go to it), the sentence and the answer, and
no answer twice. Last, the scene's things must be its children, named, each
with its Press action.

    oir-respuestas.py [application-name]     (default: telmurcio)

Needs the session D-Bus with the AT-SPI bus, the game started with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on its main menu, and DISPLAY for xdotool.
Exits 0 once everything was heard.
"""
import re
import subprocess
import sys

import pyatspi
from gi.repository import GLib

programa = sys.argv[1] if len(sys.argv) > 1 else "telmurcio"
SEGUNDOS = 30
oido = []

# What the keys must make heard, in order: the keys, what is waited for (the
# control's accessible name, or None for any, and a pattern of the text).
PASOS = [
    (None, "the opening message", "Mensajes", r"."),
    (["Left"], "the place entered", None, r"^.+, \d+ cosas?$"),
    (["Tab", "Tab"], "the thing focused", None, r"^.+, 1 de \d+$"),
    (["1"], "the sentence with the verb", "Frase", r"\S"),
    (["Return"], "the answer", "Mensajes", r"."),
]
paso = 0
enfocadas = []  # the images that took the focus, as AT-SPI told it


def falla(mensaje):
    print(f"FAIL: {mensaje}", file=sys.stderr)
    sys.exit(1)


def aplicacion():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == programa:
            return app
    return None


def teclas(nombres):
    print(f"keys: {' '.join(nombres)}")
    subprocess.run(["xdotool", "key", "--delay", "150", *nombres], check=True)
    return False  # once


# Qt sends the new text as the source's description, not in the event's data.
def oir(evento):
    global paso
    try:
        nombre, texto = evento.source.name, evento.source.description
    except Exception:  # gone already
        return
    if not evento.type.startswith("object:property-change:accessible-description") or not texto:
        return
    oido.append((nombre, texto))
    print(f"heard on {nombre!r}: {texto!r}")
    if paso >= len(PASOS):
        return
    if nombre == "Mensajes" and 0 < paso < len(PASOS) - 1:
        falla(f"an answer heard again before the next one: {texto!r}")
    _, _, control, patron = PASOS[paso]
    if (control is None or nombre == control) and re.search(patron, texto):
        paso += 1
        if paso == len(PASOS):
            pyatspi.Registry.stop()
        else:
            # After the game has told everything of this action.
            GLib.timeout_add(300, teclas, PASOS[paso][0])


def enfocada(evento):
    try:
        if evento.detail1 == 1 and evento.source.getRole() == pyatspi.ROLE_IMAGE:
            enfocadas.append(evento.source.name)
            print(f"focus on the image {evento.source.name!r}")
    except Exception:  # gone already
        pass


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
# As a screen reader does: the scene's name follows the place, the focus the things.
pyatspi.Registry.registerEventListener(lambda evento: None, "object:property-change:accessible-name")
pyatspi.Registry.registerEventListener(enfocada, "object:state-changed:focused")
GLib.timeout_add(200, pulsar_jugar)
GLib.timeout_add_seconds(SEGUNDOS, pyatspi.Registry.stop)
pyatspi.Registry.start()
if paso < len(PASOS):
    falla(f"{PASOS[paso][1]} was not heard within {SEGUNDOS} s")
dicha = next(texto for _, texto in oido if re.search(PASOS[2][3], texto)).rsplit(", ", 1)[0]
if dicha not in enfocadas:
    falla(f"the focus did not go to the thing {dicha!r} (it went to {enfocadas})")

# The scene names the things of the screen on show, and each can be pressed.
app = aplicacion()
escena = pyatspi.findDescendant(app, lambda n: n is not None and n.childCount > 0
                                and all(h is not None and h.getRole() == pyatspi.ROLE_IMAGE for h in n))
if escena is None:
    falla("no scene with things as its children")
cosas = [h.name for h in escena]
if not all(cosas):
    falla(f"the scene has things without a name: {cosas}")
for h in escena:
    acciones = h.queryAction()
    if "Press" not in [acciones.getName(i) for i in range(acciones.nActions)]:
        falla(f"the thing {h.name!r} offers no Press action")
print(f"the scene {escena.name!r} shows {len(cosas)} things, each with its Press action: {', '.join(cosas)}")
