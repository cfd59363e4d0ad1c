// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One press of a key acts once, in every window of the program and in the
// toolkit's own buttons and boxes, whatever the platform says of repeats.
class QObject;

namespace tk {

class Entorno;

// From the first window on, the program sees of each key only its press and
// its release, in the window that saw it go down:
// - a press that is the platform's repeat is dropped (X11 delivers a repeat as
//   a release and a press with one time stamp, and Qt does not always mark
//   them as repeats), and so is the release that came with it;
// - so is a key's release in a window that did not see it go down (held
//   while that window appeared);
// - a release waits kEsperaDeSoltar ms or so for the press that would make it
//   a repeat, so a key held on purpose (Space shows the names) stays down
//   until it is let go;
// - a release never overtakes its press: where something in front of the
//   program holds presses back a while (a screen reader's key hook, Qt's
//   bridge to it), each release waits until the presses of its key before
//   it have come.
// Keys of a real keyboard carry the platform's scan code and time; keys made
// by the program itself or by a test without them, and keys sent again
// without their time (Qt's bridge to a screen reader), only lose the presses
// and releases marked as repeats.
void vigilarPulsaciones(Entorno &entorno);
// How long a release may wait for its press, at most.
constexpr int kEsperaDeSoltar = 40;
// How long a release may wait for a press held back in front of the program,
// at most (Qt's bridge gives a screen reader 100 ms to answer).
constexpr int kEsperaDePulsacion = 1000;

// The one application-wide filter of keys is the watch above: `filtro` sees,
// while it lives, every press and release the watch lets through (never a
// repeat), at each object it goes to, as an application filter would, after
// the filters given before it. It takes the event by returning true.
void filtrarTeclas(Entorno &entorno, QObject *filtro);

}  // namespace tk
