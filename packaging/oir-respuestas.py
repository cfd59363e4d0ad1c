#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens to the running game as a screen reader does (AT-SPI events, the
windows' trees reviewed as they are activated), presses Jugar through the
accessibility tree and then plays with real key presses (xdotool), as a player
who cannot see. Each step's keys must make heard, in order, what it lists: an
announcement (a control's new accessible description) or where the focus went
(the focused object's name, as the reader knows it). On the way: the place is
heard once per arrival, the thing or item focused by its true name, the
sentence, the answer, an item given, a conversation's lines with who says them
and its end, the names Space shows, "No hay salida por ahí", an item chosen by
Up or ringed by Ctrl+Down with its place, a thing pressed with no verb by its
name, and the menu over the game, which says Jugar goes back and Escape does
so. Throughout: no answer heard twice, nothing heard twice for one key (a
focused object's name and description count as heard), no thing of another
screen named, nothing hidden sends a word, no thing renamed while it has the
focus, and no more than one object has the focus at once. Last, the scene's
things must be its children, named, each with its Press action, and the
inventory's items must offer Press and Toggle.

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
SEGUNDOS = 90
LUGAR = r"^.+, \d+ cosas?(: .+)?$"  # on arrival with the things there

# The steps: the keys ("hold:space" holds it a moment; "tab-until:PATTERN"
# presses Tab until something matching is heard), what they are for, and what
# must be heard, in order: (where, pattern). Where is a control's accessible
# name ("*" for any), "foco" for the focus, or "menu" for the menu's description.
PASOS = [
    (None, "the place and the opening message", [("*", LUGAR), ("Mensajes", r".")]),
    (["Left"], "the next screen's place, once", [("*", LUGAR)]),
    (["tab-until:^.+, 1 de \\d+$"], "from the inventory by the answers to the first thing, by its true name",
     [("foco", r"."), ("*", r"^.+, 1 de \d+$")]),
    (["Left"], "no way out to the left", [("*", r"^No hay salida por ahí$")]),
    (["hold:space"], "the names Space shows", [("*", r"\S")]),
    (["4"], "the sentence with the verb Coger", [("Frase", r"^Coger $")]),
    (["Return"], "the thing taken: sentence, answer and the item given",
     [("Frase", r"^Coger \S"), ("Mensajes", r"."), ("Inventario", r"^Ahora tienes: \S")]),
    (["tab-until:, en el inventario, "], "on to the inventory: its item, ringed, by its true name",
     [("foco", r"."), ("Inventario", r"^.+, en el inventario, 1 de \d+$")]),
    (["ctrl+Down"], "the second item, ringed", [("foco", r"."), ("Inventario", r"^.+, en el inventario, 2 de \d+$")]),
    (["Up"], "Up: the first item chosen, with its place", [("foco", r"."),
                                                          ("Inventario", r"^.+, en el inventario, 1 de \d+$")]),
    (["Right"], "back to the first screen, once", [("*", LUGAR)]),
    (["tab-until:^.+, 1 de \\d+$", "Return"], "Enter on a thing with no verb: its name",
     [("*", r"^.+, 1 de \d+$"), ("*", r"^[^,]+$")]),
    (["Right"], "on to the outskirts, once", [("*", LUGAR)]),
    (["2", "tab-until:^Negro, \\d+ de \\d+$", "Return"], "a talk, each line with who says it",
     [("Frase", r"^Hablar con Negro$"), ("Mensajes", r"^Telmurcio: \S")]),
    (["Return"], "the suspect's line", [("Mensajes", r"^Negro: \S")]),
    (["Escape"], "the talk cut short", [("Mensajes", r"^Fin de la conversación$")]),
    (["Escape"], "the menu over the game, which says how back", [("menu", r"Jugar")]),
    (["Escape"], "back in the game: where the detective is", [("*", LUGAR)]),
]
paso = -1
esperados = []      # what the step still waits for
oido_paso = []      # what the step heard
oido = []           # (control, text) of every announcement
fallos = []
ultima_respuesta = None
anunciadas = {}     # announcement text -> times heard on the scene in this step
en_la_tecla = []    # what the last key made heard: texts, names and descriptions


def falla(mensaje):
    print(f"FAIL: {mensaje}", file=sys.stderr)
    sys.exit(1)


def aplicacion():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == programa:
            return app
    return None


def repasar(nodo, visto=None):
    """Every object under nodo, as a reader reviews a window (names cached)."""
    visto = [] if visto is None else visto
    try:
        for hijo in nodo:
            if hijo is None:
                continue
            _ = (hijo.name, hijo.description, hijo.getRoleName())
            visto.append(hijo)
            repasar(hijo, visto)
    except Exception:  # gone meanwhile
        pass
    return visto


def enfocados():
    app = aplicacion()
    return [o.name for o in repasar(app) if o.getState().contains(pyatspi.STATE_FOCUSED)] if app else []


def cosas_en_escena():
    """The names of the scene's things as they are now."""
    app = aplicacion()
    escena = app and pyatspi.findDescendant(app, lambda n: n is not None and n.childCount > 0 and all(
        h is not None and h.getRole() == pyatspi.ROLE_IMAGE for h in n))
    try:
        return [h.name for h in escena] if escena else []
    except Exception:  # gone meanwhile
        return []


def dicho(texto):
    """Heard once for the key; a thing said with its place is of the screen on show."""
    if not texto:
        return
    if texto in en_la_tecla:
        fallos.append(f"heard twice for one key: {texto!r}")
    en_la_tecla.append(texto)
    m = re.match(r"^(.+), \d+ de \d+$", texto)
    if m and not m.group(1).endswith(", en el inventario") and m.group(1) not in cosas_en_escena():
        fallos.append(f"a thing of another screen: {texto!r}")


def oir_algo(donde, texto):
    oido_paso.append((donde, texto))
    if donde != "menu":
        dicho(texto)
    print(f"heard {donde}: {texto!r}")
    if esperados:
        lugar, patron = esperados[0]
        if (lugar == "*" and donde not in ("foco", "menu") or lugar == donde) and re.search(patron, texto):
            esperados.pop(0)
            if not esperados:
                GLib.timeout_add(600, terminar_paso)  # what else this step says


# Qt sends the new text as the source's description, not in the event's data.
def oir(evento):
    global ultima_respuesta
    try:
        nombre, texto = evento.source.name, evento.source.description
    except Exception:  # gone already
        return
    if not texto:
        return
    try:
        if evento.source.getRole() in (pyatspi.ROLE_IMAGE, pyatspi.ROLE_LIST_ITEM):
            return  # a thing's or an item's description, read as the focus comes to it
    except Exception:
        return
    oido.append((nombre, texto))
    if nombre == "Mensajes":
        if texto == ultima_respuesta and paso not in (0,):
            fallos.append(f"an answer heard twice: {texto!r}")
        ultima_respuesta = texto
    elif re.search(LUGAR, texto):
        anunciadas[texto] = anunciadas.get(texto, 0) + 1
        if anunciadas[texto] > 1:
            fallos.append(f"the place heard twice on one arrival: {texto!r}")
    oir_algo(nombre, texto)


def nombre_cambiado(evento):
    try:
        estado = evento.source.getState()
        nombre = evento.source.name
    except Exception:
        return
    # Once the game is on screen (its controls get their names as it is made).
    if paso >= 1 and not estado.contains(pyatspi.STATE_VISIBLE):
        fallos.append(f"a hidden object renamed itself: {nombre!r}")
    # A thing renamed for the next screen while it says it has the focus
    # would be heard as focused there.
    if paso >= 1 and estado.contains(pyatspi.STATE_FOCUSED) and evento.source.getRole() == pyatspi.ROLE_IMAGE:
        fallos.append(f"a thing renamed with the focus: {nombre!r}")
    una_con_el_foco()


def una_con_el_foco():
    focused = enfocados()
    if len(focused) > 1:
        fallos.append(f"{len(focused)} objects have the focus at once: {focused}")


def enfocada(evento):
    try:
        if evento.detail1 != 1:
            return
        rol = evento.source.getRole()
        nombre = evento.source.name  # as the reader knows it
        descripcion = evento.source.description  # read with it
        padre = evento.source.parent.name
    except Exception:  # gone already
        return
    # A thing or an item held: its name, then its description, which says
    # its place, as the reader reads them.
    if rol == pyatspi.ROLE_IMAGE or (rol == pyatspi.ROLE_LIST_ITEM and padre == "Inventario"):
        oir_algo("foco", nombre)
        if descripcion:
            oido.append((padre, descripcion))
            oir_algo(padre, descripcion)
    else:
        dicho(nombre)
        dicho(descripcion)


def activada(evento):
    try:
        repasar(evento.source)
    except Exception:
        pass


def ventana_activa():
    """The active window's description, as a reader reads it with its name."""
    for ventana in aplicacion() or []:
        try:
            if ventana is not None and ventana.getState().contains(pyatspi.STATE_ACTIVE) and ventana.description:
                oir_algo("menu", ventana.description)
                return False
        except Exception:
            pass
    return paso < len(PASOS) and any(d == "menu" for d, _ in esperados)  # not yet: again


def teclas(nombres):
    print(f"keys: {' '.join(nombres)}")
    for k in nombres:
        en_la_tecla.clear()
        if k == "hold:space":  # let go later: what it makes heard is heard while it is held
            subprocess.run(["xdotool", "keydown", "space"], check=True)
            GLib.timeout_add(400, lambda: subprocess.run(["xdotool", "keyup", "space"], check=True) and False)
        elif k.startswith("tab-until:"):
            patron = k[len("tab-until:"):]
            for _ in range(12):
                antes = len(oido)
                en_la_tecla.clear()
                subprocess.run(["xdotool", "key", "Tab"], check=True)
                for _ in range(20):  # let it be heard
                    GLib.MainContext.default().iteration(False)
                    subprocess.run(["sleep", "0.05"])
                if any(re.search(patron, t) for _, t in oido[antes:]):
                    break
            else:
                falla(f"Tab never reached {patron!r}")
        else:
            subprocess.run(["xdotool", "key", "--delay", "150", k], check=True)
    if any(d == "menu" for d, _ in esperados):
        GLib.timeout_add(300, ventana_activa)
    return False  # once


def terminar_paso():
    """The step heard all it waited for: checks, then the next one."""
    global paso, esperados
    if paso >= 0:
        paso_actual = PASOS[paso]
        # The focus, where the step moves it, by the name the announcement gives it.
        focos = [t for d, t in oido_paso if d == "foco"] if any(d == "foco" for d, _ in paso_actual[2]) else []
        dichos = [t for d, t in oido_paso if d not in ("foco", "menu")]
        for f in focos:
            if not any(t == f or t.startswith(f + ", ") for t in dichos):
                fallos.append(f"{paso_actual[1]}: the focus went to {f!r}, but the game said {dichos}")
        focused = enfocados()
        if len(focused) > 1:
            fallos.append(f"{paso_actual[1]}: {len(focused)} objects have the focus at once: {focused}")
        print(f"ok: {paso_actual[1]}")
    if fallos:
        falla("; ".join(fallos))
    paso += 1
    oido_paso.clear()
    anunciadas.clear()
    if paso == len(PASOS):
        pyatspi.Registry.stop()
        return False
    esperados = list(PASOS[paso][2])
    GLib.timeout_add(300, teclas, PASOS[paso][0])
    return False


def pulsar_jugar():
    global paso, esperados
    app = aplicacion()
    if app is None:
        return True  # not up yet: try again
    boton = pyatspi.findDescendant(app, lambda n: n is not None and n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                   and n.name == "Jugar")
    if boton is None:
        return True
    repasar(app)
    paso, esperados = 0, list(PASOS[0][2])
    acciones = boton.queryAction()
    nombres = [acciones.getName(i) for i in range(acciones.nActions)]
    acciones.doAction(nombres.index("Press"))
    print("pressed Jugar")
    return False


pyatspi.Registry.registerEventListener(oir, "object:property-change:accessible-description")
pyatspi.Registry.registerEventListener(nombre_cambiado, "object:property-change:accessible-name")
pyatspi.Registry.registerEventListener(enfocada, "object:state-changed:focused")
pyatspi.Registry.registerEventListener(activada, "window:activate")
GLib.timeout_add(200, pulsar_jugar)
GLib.timeout_add_seconds(SEGUNDOS, pyatspi.Registry.stop)
pyatspi.Registry.start()
if paso < len(PASOS):
    falla(f"{PASOS[max(paso, 0)][1]} was not heard within {SEGUNDOS} s (still waiting for {esperados})")

# The scene names the things of the screen on show, and each can be pressed;
# each item of the inventory can be pressed and toggled.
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
inventario = pyatspi.findDescendant(app, lambda n: n is not None and n.name == "Inventario"
                                    and n.getRole() == pyatspi.ROLE_LIST)
if inventario is None or inventario.childCount == 0:
    falla("no inventory with items")
for h in inventario:
    acciones = h.queryAction()
    nombres = [acciones.getName(i) for i in range(acciones.nActions)]
    if "Press" not in nombres or "Toggle" not in nombres:
        falla(f"the item {h.name!r} offers {nombres}, not Press and Toggle")
print(f"the inventory holds {', '.join(h.name for h in inventario)}, each with Press and Toggle")
