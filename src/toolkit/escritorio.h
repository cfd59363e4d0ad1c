// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether there is a graphical screen to show the game on, asked before the
// application is made: Qt itself would end with an abort and a core file.
#include <QtGlobal>

class QCoreApplication;

namespace tk {

// Whether one of the platforms Qt is going to try (QT_QPA_PLATFORM, else
// Wayland where the session says so, then X11) can show windows: an X server
// answers at DISPLAY, or a Wayland compositor at WAYLAND_DISPLAY. Platforms
// that need neither (offscreen, a framebuffer) count as able.
bool hayPantalla();

// While it lives, Qt's own notice that the connection to the screen broke (it
// then ends the program with status 1) is followed by ours, `aviso`. Qt takes a bare
// function for its messages: ours finds the one it followed through the
// application, which keeps it as a property while this lives.
class AvisoDePantallaPerdida {
public:
    AvisoDePantallaPerdida(QCoreApplication &aplicacion, const char *aviso);
    ~AvisoDePantallaPerdida();
    AvisoDePantallaPerdida(const AvisoDePantallaPerdida &) = delete;
    AvisoDePantallaPerdida &operator=(const AvisoDePantallaPerdida &) = delete;

private:
    QtMessageHandler anterior_;
};

}  // namespace tk
