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
#include <deque>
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
        const bool tomada = std::any_of(filtros.begin(), filtros.end(), [&](const QPointer<QObject> &f) {
            return f && f->eventFilter(objeto, evento);
        });
        if (tomada && t == QEvent::KeyPress)
            llegada(static_cast<QKeyEvent *>(evento));  // taken on its way: it reached the program all the same
        return tomada;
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
        // repeat is told by its time, no release held back that came without
        // its time either is pulled ahead for it, and the watch goes back to
        // seeing keys first.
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
                if (!k.soltando.empty())
                    k.soltando.pop_back();  // that release was the repeat's
                return true;
            }
            if (objeto->isWidgetType()) {
                llegada(e);
            } else {
                // Let go and pressed again: the releases whose presses have
                // come go first.
                while (!k.soltando.empty() && k.soltando.front().delante == 0 &&
                       (!sinHora || k.soltando.front().conHora))
                    soltar(k);
                // From here another application filter may hold it back (a
                // screen reader's key hook) and send it again later.
                llegada_ = nullptr;
                if (real && !sinHora)
                    ++k.enCamino;
            }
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
            k.soltando.push_back({std::unique_ptr<QKeyEvent>(e->clone()), objeto, 0, k.enCamino, !sinHora});
            espera_.setEnabled(true);
            return true;
        }
    }

    // A release held back, until the press that would make it a repeat
    // could have come, and until the presses of its key before it have.
    struct Soltando {
        std::unique_ptr<QKeyEvent> e;
        QPointer<QObject> destino;
        int esperas = 0;
        int delante = 0;  // presses of its key before it still on the way
        bool conHora = true;
    };
    struct TeclaVigilada {
        QPointer<QWidget> abajoEn;      // the window that saw it go down, until its release
        std::optional<ulong> soltada;   // the time stamp of its last release
        std::deque<Soltando> soltando;  // its releases waiting to go, in order
        int enCamino = 0;               // presses let through at a window that have not reached a control yet
    };

    // A press seen at a control of the program (once, though it goes up
    // through its parents): one of its key less on the way.
    void llegada(const QKeyEvent *e) {
        if (e == llegada_ || e->nativeScanCode() == 0)
            return;
        llegada_ = e;
        TeclaVigilada &k = teclas_[qint64(e->nativeScanCode())];
        k.enCamino = std::max(k.enCamino - 1, 0);
        for (Soltando &s : k.soltando)
            s.delante = std::max(s.delante - 1, 0);
    }

    // Each release waits at least one whole period, and for the presses of
    // its key before it (kEsperaDePulsacion at most): a release never
    // overtakes its press.
    bool lista(const Soltando &s) const {
        return s.esperas >= 2 && (s.delante == 0 || s.esperas * espera_.periodoReal() >= kEsperaDePulsacion);
    }
    void esperado() {
        std::vector<qint64> listas;
        for (auto &[clave, k] : teclas_) {
            for (Soltando &s : k.soltando)
                ++s.esperas;
            if (!k.soltando.empty() && lista(k.soltando.front()))
                listas.push_back(clave);
        }
        for (qint64 clave : listas) {
            TeclaVigilada &k = teclas_[clave];
            while (!k.soltando.empty() && lista(k.soltando.front())) {
                // Presses that never came are not waited for again.
                const int perdidas = k.soltando.front().delante;
                k.enCamino = std::max(k.enCamino - perdidas, 0);
                for (Soltando &s : k.soltando)
                    s.delante = std::max(s.delante - perdidas, 0);
                soltar(k);
            }
        }
        if (std::all_of(teclas_.begin(), teclas_.end(), [](const auto &c) { return c.second.soltando.empty(); }))
            espera_.setEnabled(false);
    }

    // The first release goes where it was going; the key is up unless it
    // has gone down again since.
    void soltar(TeclaVigilada &k) {
        const Soltando s = std::move(k.soltando.front());
        k.soltando.pop_front();
        if (k.enCamino == 0 && k.soltando.empty())
            k.abajoEn = nullptr;
        if (!s.destino)
            return;
        const QKeyEvent *antes = std::exchange(reenviada_, s.e.get());
        QCoreApplication::sendEvent(s.destino, s.e.get());
        reenviada_ = antes;
    }

    std::map<qint64, TeclaVigilada> teclas_;
    std::vector<QPointer<QObject>> filtros_;  // in the order they came
    const QKeyEvent *reenviada_ = nullptr;
    const QEvent *llegada_ = nullptr;  // the press last seen reaching a control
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
