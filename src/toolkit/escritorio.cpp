// SPDX-License-Identifier: GPL-3.0-or-later
#include "escritorio.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <QByteArray>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QVariant>
#include <QtGlobal>
#include <cstdio>
#include <cstring>

namespace tk {

namespace {

// Connects to the X server that DISPLAY names and drops the connection again. xcb_connect hands
// back a connection object even when it fails, so success is judged by its error state.
bool servidorX11() {
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    const bool bien = c && xcb_connection_has_error(c) == 0;
    if (c)
        xcb_disconnect(c);
    return bien;
}

// Tries to reach the compositor's socket. A relative name is looked up under XDG_RUNTIME_DIR, so
// an unset WAYLAND_DISPLAY with XDG_RUNTIME_DIR=/run/u gives /run/u/wayland-0.
bool compositorWayland() {
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return true;  // handed over already open
    QByteArray ruta = qgetenv("WAYLAND_DISPLAY");
    if (ruta.isEmpty())
        ruta = "wayland-0";
    if (!ruta.startsWith('/')) {
        const QByteArray carpeta = qgetenv("XDG_RUNTIME_DIR");
        if (carpeta.isEmpty())
            return false;
        ruta = carpeta + '/' + ruta;
    }
    sockaddr_un donde{};
    donde.sun_family = AF_UNIX;
    // The zero-filled address must keep one byte for the terminating zero, so a name exactly as
    // long as sun_path is refused.
    if (size_t(ruta.size()) >= sizeof donde.sun_path)
        return false;
    std::memcpy(donde.sun_path, ruta.constData(), size_t(ruta.size()));
    const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    const bool bien = ::connect(s, reinterpret_cast<const sockaddr *>(&donde), sizeof donde) == 0;
    ::close(s);
    return bien;
}

// The application's properties that hold the handler ours follows and what
// ours says. Set once and read only, so a message from any thread may read them.
constexpr char kAnterior[] = "tk.avisoAnterior";
constexpr char kAviso[] = "tk.avisoDePantallaPerdida";

// Qt's earlier handler runs first, so its own notice prints before ours. Our line is added only
// for the three broken-connection texts.
void trasAvisoDeQt(QtMsgType tipo, const QMessageLogContext &contexto, const QString &texto) {
    const QCoreApplication *a = QCoreApplication::instance();
    if (const auto anterior = a ? a->property(kAnterior).value<QtMessageHandler>() : nullptr)
        anterior(tipo, contexto, texto);
    if (texto.startsWith(QLatin1String("The X11 connection broke")) ||
        texto.startsWith(QLatin1String("The Wayland connection broke")) ||
        texto.startsWith(QLatin1String("The Wayland connection experienced a fatal error")))
        std::fprintf(stderr, "%s\n", a ? a->property(kAviso).toByteArray().constData() : "");
}

}  // namespace

bool hayPantalla() {
    // Entries are separated by ';' and empty ones are dropped. For example, "wayland;xcb;" tries
    // wayland, then xcb.
    QByteArrayList plataformas = qgetenv("QT_QPA_PLATFORM").split(';');
    plataformas.removeAll(QByteArray());
    if (plataformas.isEmpty()) {
        if (qgetenv("XDG_SESSION_TYPE") == "wayland" || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            plataformas << "wayland";
        plataformas << "xcb";
    }
    for (const QByteArray &p : plataformas) {
        const QByteArray nombre = p.split(':').constFirst();  // "xcb:option=…"
        // xcb needs a live X server and a wayland variant needs a live compositor. Any other name
        // counts as able at once.
        if (nombre == "xcb" ? servidorX11() : !nombre.startsWith("wayland") || compositorWayland())
            return true;
    }
    return false;
}

// Qt's own meanwhile: ours goes in once it can find the one it follows.
AvisoDePantallaPerdida::AvisoDePantallaPerdida(QCoreApplication &aplicacion, const char *aviso)
    : anterior_(qInstallMessageHandler(nullptr)) {
    // The properties are set before the handler goes in, so its first message already finds both
    // of them.
    aplicacion.setProperty(kAnterior, QVariant::fromValue(anterior_));
    aplicacion.setProperty(kAviso, QByteArray(aviso));
    qInstallMessageHandler(trasAvisoDeQt);
}

// Puts back the handler that was in place before this object was made.
AvisoDePantallaPerdida::~AvisoDePantallaPerdida() { qInstallMessageHandler(anterior_); }

}  // namespace tk
