// SPDX-License-Identifier: GPL-3.0-or-later
#include "programa.h"

#include "pulsaciones.h"

#include <xcb/xcb.h>
#include <QAbstractNativeEventFilter>
#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace tk {

namespace {

// Ends a modal loop when its window is hidden.
class FinDeModal : public QObject {
public:
    FinDeModal(QWidget *w, QEventLoop *bucle) : bucle_(bucle) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::Hide)
            bucle_->quit();
        return false;
    }

private:
    QEventLoop *bucle_;
};

// See-through from a show() until the first paint has gone out.
class Tapa : public QObject {
public:
    Tapa(Entorno &entorno, QWidget *w) : QObject(w), entorno_(entorno), ventana_(w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override {
        // Sent before the window is mapped; a window coming back from the
        // taskbar gets a spontaneous one and keeps what it shows.
        if (e->type() == QEvent::Show && !e->spontaneous() && entorno_.taparHastaPintar()) {
            tapada_ = true;
            ventana_->setWindowOpacity(0);
        } else if (e->type() == QEvent::Paint && tapada_) {
            // The paint goes out with this event; the window shows after it.
            tapada_ = false;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    ventana_->setWindowOpacity(1);
                    QGuiApplication::sync();  // nothing else may send it soon
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    Entorno &entorno_;
    QWidget *ventana_;
    bool tapada_ = false;
};

// Hears from X11 that a window of ours was destroyed from outside (xdotool
// windowclose, a crashed compositor). Qt tells no widget of it: the program
// would go on with the window gone, or wait for ever on a box nobody sees.
// So the window is closed, as through its close box: a window of the game ends
// the program, a message box counts as dismissed. It also hears the desktop
// ask a window that a box blocks to close (its close button, Alt+F4), which Qt
// drops: pedirCierre() answers it. Other platforms send no event of this
// type, so there it does nothing.
class DestruidasDesdeFuera : public QObject, public QAbstractNativeEventFilter {
public:
    explicit DestruidasDesdeFuera(Entorno &entorno) : entorno_(entorno) {
        qApp->installNativeEventFilter(this);
        auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 && x11->connection()) {
            protocolos_ = atomo(x11->connection(), "WM_PROTOCOLS");
            cerrar_ = atomo(x11->connection(), "WM_DELETE_WINDOW");
        }
    }
    bool nativeEventFilter(const QByteArray &tipo, void *mensaje, qintptr *) override {
        if (tipo != "xcb_generic_event_t")
            return false;
        const auto *e = static_cast<const xcb_generic_event_t *>(mensaje);
        // From the server itself: one that another client sent proves nothing.
        if (e->response_type == XCB_DESTROY_NOTIFY) {
            // A window the program destroys itself has let go of its id by the time the news comes.
            if (QWidget *w = ventanaDeX11(reinterpret_cast<const xcb_destroy_notify_event_t *>(e)->window))
                QMetaObject::invokeMethod(w, &QWidget::close, Qt::QueuedConnection);
        } else if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE && cerrar_) {
            const auto *m = reinterpret_cast<const xcb_client_message_event_t *>(e);
            QWidget *w = ventanaDeX11(m->window);
            // Qt passes it on where no box blocks the window.
            if (w && m->type == protocolos_ && m->data.data32[0] == cerrar_ && QApplication::activeModalWidget() &&
                QApplication::activeModalWidget() != w)
                QMetaObject::invokeMethod(
                    w, [this, w] { entorno_.pedirCierre(w); }, Qt::QueuedConnection);
        }
        return false;  // closed after the platform's event, not in the middle of it
    }

private:
    static QWidget *ventanaDeX11(xcb_window_t id) {
        const QWidgetList todas = QApplication::topLevelWidgets();
        const auto w = std::find_if(todas.begin(), todas.end(), [id](QWidget *v) { return v->internalWinId() == id; });
        return w == todas.end() ? nullptr : *w;
    }
    static xcb_atom_t atomo(xcb_connection_t *c, const char *nombre) {
        xcb_intern_atom_reply_t *r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(nombre)), nombre), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }
    Entorno &entorno_;
    xcb_atom_t protocolos_ = 0, cerrar_ = 0;  // none off X11
};

// A window or box that blocks the others is never left minimised out of
// reach: minimised, it takes the windows it blocks along; back, it brings
// them back; one of them brought back (from the taskbar) brings it back.
// It watches each of the program's windows and boxes (Entorno::vigilar).
class MinimizadasJuntas : public QObject {
public:
    explicit MinimizadasJuntas(const Entorno &entorno) : entorno_(entorno) {}
    bool eventFilter(QObject *objeto, QEvent *evento) override {
        if (evento->type() != QEvent::WindowStateChange || !objeto->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(objeto);
        QWidget *modal = QApplication::activeModalWidget();
        if (!w->isWindow() || !modal || entorno_.terminado())
            return false;
        if (w == modal) {
            for (QWidget *otra : QApplication::topLevelWidgets())
                if (otra != modal && otra->isVisible() && otra->isMinimized() != modal->isMinimized())
                    QMetaObject::invokeMethod(otra,
                                              modal->isMinimized() ? &QWidget::showMinimized : &QWidget::showNormal,
                                              Qt::QueuedConnection);
        } else if (w->isVisible() && !w->isMinimized() && modal->isMinimized()) {
            QMetaObject::invokeMethod(
                modal,
                [modal] {
                    modal->showNormal();
                    modal->raise();
                    modal->activateWindow();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    const Entorno &entorno_;
};
}  // namespace

Entorno::Entorno() : alTerminar_([] { QCoreApplication::exit(0); }) {}

Entorno::~Entorno() = default;

// The watches made once per program, with its first window; each window
// and box watched as it is made.
void Entorno::vigilar(QWidget *ventana) {
    if (!destruidas_)
        destruidas_ = std::make_unique<DestruidasDesdeFuera>(*this);
    if (!minimizadas_)
        minimizadas_ = std::make_unique<MinimizadasJuntas>(*this);
    ventana->installEventFilter(minimizadas_.get());
    vigilarPulsaciones(*this);
}

void Entorno::nuncaSinPintar(QWidget *ventana) { new Tapa(*this, ventana); }

Ventana::Ventana(Entorno &entorno, QWidget *padre) : QWidget(padre), entorno_(entorno) {
    entorno_.nuncaSinPintar(this);
    entorno_.vigilar(this);
}

void Ventana::cargar() {
    if (cargada_)
        return;
    cargada_ = true;
    alCargar();
}

void Ventana::setVisible(bool visible) {
    if (visible) {
        if (entorno_.terminado())
            return;
        cargar();
    }
    QWidget::setVisible(visible);
}

void Ventana::centrar() {
    QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    // Bigger than the screen: from its top-left corner, so the title bar and
    // the left edge stay in reach. move() places the frame where there is one.
    const QRect zona = s->availableGeometry();
    const QPoint p = zona.center() - rect().center();
    move(qMax(p.x(), zona.left()), qMax(p.y(), zona.top()));
}

void Ventana::showEvent(QShowEvent *e) {
    QWidget::showEvent(e);
    const QString descripcion = descripcionAccesible();
    if (std::exchange(mostrada_, true) && descripcion != descripcionMostrada_) {
        QAccessibleEvent cambio(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&cambio);
    }
    descripcionMostrada_ = descripcion;
}

void Ventana::alCerrar() { entorno_.terminar(); }

void Ventana::closeEvent(QCloseEvent *e) {
    e->accept();
    if (!entorno_.terminado())
        alCerrar();
}

void Entorno::mostrarModal(Ventana *v) {
    if (terminado())
        return;
    v->setWindowModality(Qt::ApplicationModal);
    v->show();
    v->raise();
    v->activateWindow();
    QEventLoop bucle;
    FinDeModal fin(v, &bucle);
    bucles_.push_back(&bucle);
    if (v->isVisible())
        bucle.exec();
    std::erase(bucles_, &bucle);
    v->removeEventFilter(&fin);
    if (!v->isVisible())
        v->setWindowModality(Qt::NonModal);
}

void Entorno::mensaje(QWidget *padre, const QString &texto, const QString &titulo) {
    if (terminado())
        return;
    QMessageBox caja(QMessageBox::NoIcon, titulo, texto, QMessageBox::Ok, padre);
    nuncaSinPintar(&caja);
    vigilar(&caja);
    // It takes the keyboard as it shows, as the game's modal windows do, and
    // gives it back to the window it was opened from, where no window manager does.
    QMetaObject::invokeMethod(
        &caja, [&caja] { caja.activateWindow(); }, Qt::QueuedConnection);
    caja.exec();
    // cppcheck-suppress knownConditionTrueFalse ; the program may end while the box is open
    if (padre && !terminado() && padre->window()->isVisible())
        padre->window()->activateWindow();
}

void Entorno::pedirCierre(QWidget *ventana) {
    const QPointer<QWidget> v = ventana;
    while (v && !terminado()) {
        QWidget *encima = QApplication::activeModalWidget();
        if (!encima || encima == v)
            break;
        encima->close();  // a box counts as dismissed; a window of the game ends the program
        if (encima->isVisible())
            return;  // it would not close
    }
    if (v && !terminado())
        v->close();
}

void Entorno::terminar() {
    if (terminado_)
        return;
    terminado_ = true;
    pararTodos();
    for (QEventLoop *b : bucles_)
        b->quit();
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
    alTerminar_();
}

bool Entorno::taparHastaPintar() {
    if (!tapar_)
        tapar_ = QGuiApplication::platformName() == QLatin1String("xcb");
    return *tapar_;
}

}  // namespace tk
