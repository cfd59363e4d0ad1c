// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulsaciones.h"

#include "entorno.h"
#include "temporizador.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tk {

namespace {

// The window of the program an event goes to: a widget's own window, or the
// widget a platform window shows.
QWidget *ventanaDe(QObject *o) {
    if (auto *w = qobject_cast<QWidget *>(o))
        return w->window();
    auto *plataforma = qobject_cast<QWindow *>(o);
    if (!plataforma)
        return nullptr;
    const QWidgetList todas = QApplication::topLevelWidgets();
    const auto w =
        std::find_if(todas.begin(), todas.end(), [plataforma](QWidget *v) { return v->windowHandle() == plataforma; });
    return w == todas.end() ? nullptr : *w;
}

// Watches every key event on its way to the program (an application filter
// sees each one first at the platform window, then at each widget it goes
// up through: what it does must be the same each time it sees one event),
// and hands the presses and releases it lets through to the windows'
// filters (filtrarTeclas).
class Guardia : public QObject {
public:
    explicit Guardia(Entorno &entorno) : espera_(entorno, kEsperaDeSoltar / 2, [this] { esperado(); }) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *objeto, QEvent *evento) override {
        const QEvent::Type t = evento->type();
        if (t != QEvent::KeyPress && t != QEvent::KeyRelease && t != QEvent::ShortcutOverride)
            return false;
        if (retener(objeto, static_cast<QKeyEvent *>(evento)))
            return true;
        if (t == QEvent::ShortcutOverride)
            return false;
        const std::vector<QPointer<QObject>> filtros = filtros_;  // one may come or go meanwhile
        return std::any_of(filtros.begin(), filtros.end(),
                           [&](const QPointer<QObject> &f) { return f && f->eventFilter(objeto, evento); });
    }

    void filtrar(QObject *filtro) {
        filtros_.erase(std::remove(filtros_.begin(), filtros_.end(), nullptr), filtros_.end());
        filtros_.emplace_back(filtro);
    }

private:
    // Whether the event is dropped, or held back for later.
    bool retener(QObject *objeto, QKeyEvent *e) {
        const QEvent::Type t = e->type();
        if (e == reenviada_)
            return false;
        QWidget *ventana = ventanaDe(objeto);
        if (!ventana)
            return false;
        // A real keyboard's key by its place on it, which no modifier changes.
        const bool real = e->nativeScanCode() != 0;
        // One another application filter took and sends again keeps its
        // place but not its time (Qt's bridge to a screen reader, whose filter
        // goes before the others whenever a reader starts to listen): no
        // repeat is told by its time, nor is a release held back for it
        // pulled ahead, and the watch goes back to seeing keys first.
        const bool sinHora = real && e->timestamp() == 0;
        if (sinHora && !e->spontaneous())
            QMetaObject::invokeMethod(
                this, [this] { qApp->installEventFilter(this); }, Qt::QueuedConnection);
        TeclaVigilada &k = teclas_[real ? qint64(e->nativeScanCode()) : (qint64(1) << 32) + e->key()];
        const bool repetida = e->isAutoRepeat() || (real && !sinHora && k.soltada && *k.soltada == e->timestamp());
        switch (t) {
        case QEvent::ShortcutOverride:
            if (!repetida)
                return false;
            e->accept();  // no shortcut either: the press comes, and goes
            return true;
        case QEvent::KeyPress:
            if (repetida) {
                k.soltando.reset();  // that release was the repeat's
                return true;
            }
            if (k.soltando && !sinHora)
                soltar(k);  // let go and pressed again: both real
            k.abajoEn = ventana;
            return false;
        default:
            if (e->isAutoRepeat())
                return true;
            if (!real) {
                if (k.abajoEn && k.abajoEn != ventana)
                    return true;
                k.abajoEn = nullptr;
                return false;
            }
            if (!sinHora)
                k.soltada = e->timestamp();
            if (k.abajoEn != ventana)
                return true;  // it went down elsewhere, or before this window came
            k.soltando.reset(e->clone());
            k.destino = objeto;
            k.esperas = 0;
            espera_.setEnabled(true);
            return true;
        }
    }

    struct TeclaVigilada {
        QPointer<QWidget> abajoEn;            // the window that saw it go down, until its release
        std::optional<ulong> soltada;         // the time stamp of its last release
        std::unique_ptr<QKeyEvent> soltando;  // a release waiting to go
        QPointer<QObject> destino;
        int esperas = 0;
    };

    // Each release waits at least one whole period.
    void esperado() {
        std::vector<qint64> listas;
        bool quedan = false;
        for (auto &[clave, k] : teclas_)
            if (k.soltando && ++k.esperas >= 2)
                listas.push_back(clave);
            else if (k.soltando)
                quedan = true;
        if (!quedan)
            espera_.setEnabled(false);
        for (qint64 clave : listas)
            if (TeclaVigilada &k = teclas_[clave]; k.soltando)
                soltar(k);
    }

    // The release goes where it was going.
    void soltar(TeclaVigilada &k) {
        std::unique_ptr<QKeyEvent> e = std::move(k.soltando);
        const QPointer<QObject> destino = k.destino;
        k.abajoEn = nullptr;
        if (!destino)
            return;
        const QKeyEvent *antes = std::exchange(reenviada_, e.get());
        QCoreApplication::sendEvent(destino, e.get());
        reenviada_ = antes;
    }

    std::map<qint64, TeclaVigilada> teclas_;
    std::vector<QPointer<QObject>> filtros_;  // in the order they came
    const QKeyEvent *reenviada_ = nullptr;
    Temporizador espera_;
};

}  // namespace

void vigilarPulsaciones(Entorno &entorno) {
    if (!entorno.pulsaciones_)
        entorno.pulsaciones_ = std::make_unique<Guardia>(entorno);
}

void filtrarTeclas(Entorno &entorno, QObject *filtro) {
    vigilarPulsaciones(entorno);
    static_cast<Guardia *>(entorno.pulsaciones_.get())->filtrar(filtro);
}

}  // namespace tk
