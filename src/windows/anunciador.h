// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told as the game is played: the sentence, the
// answers and who says them, the place entered, the thing or item the focus
// is on, the names Space shows, an item given, a conversation's end and the
// end window's text. The one place of the game that raises those
// accessibility events.
#include "../core/momento.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace prueba {
class Piloto;
}

namespace interfaz {

// Announces on the controls they concern. What changed from one moment of
// the game to the next (cambio) is told once the action is over, in this
// order (anunciarYa): the sentence, the thing the focus came to, what the
// scene says (the place, a short word, the names Space shows), the answer
// with all its lines and who says them, the item the focus came to, what the
// inventory says (an item given), the end of a conversation, and a window
// that opened. The thing or item the focus comes to is read with the focus,
// as its description, and a control the focus comes to keeps nothing said
// on it before.
class Anunciador : public QObject {
public:
    Anunciador(QWidget *frase, QWidget *mensajes, QWidget *escena, QWidget *inventario);

    // One announcement: the control it is raised on and what it says.
    struct Anuncio {
        QWidget *control;
        QString texto;
        // Read with the focus, as the description of the thing or item
        // that has it: no event of its own.
        bool conElFoco = false;
    };
    // What changed from one moment to the next: the sentence, the answer and
    // who says it ("Negro: …"), the names Space shows, a word said aside, an
    // item play gave, a conversation over (played through or cut short).
    void cambio(const nucleo::Momento &antes, const nucleo::Momento &ahora);
    // A screen entered, in one announcement: "Fuera del bar, 3 cosas", then
    // each thing as Tab reaches them, a way out as such ("Fuera del bar, 3
    // cosas: Arbol; Puerta, salida; Letras"); what the arrival answered comes
    // after. Nothing the scene said of the last screen is left
    // to be heard, nor the item the focus left. (Nor is anything said before
    // on a control the focus comes to.) `luego` runs once they are said: what
    // a reader learns of the new things otherwise (their names as they
    // change) comes after the place.
    void llegada(const QString &lugar, const std::vector<nucleo::CosaEnEscena> &cosas, std::function<void()> luego);
    // The place said again, on its own (back from the menu).
    void lugar(const QString &nombre, int cosas);
    // The focus on a thing of the scene: "Puerta, 2 de 3", read with it.
    void cosa(const QString &nombre, int n, int de);
    static QString dichoDeCosa(const QString &nombre, int n, int de);
    // A short word of the scene's own: "No hay salida por ahí".
    void aviso(const QString &texto);
    // The focus on an item held: "Pistola, en el inventario, 2 de 3", read with it.
    void objeto(const QString &nombre, int n, int de);
    static QString dichoDeObjeto(const QString &nombre, int n, int de);
    // A window's text as it opens. The window's own accessible description
    // holds it, read with its name as it shows: no event is raised for it,
    // so it is heard once.
    void ventana(QWidget *abierta, const QString &texto);

    // Raises what is pending now; the zero-delay timer does it otherwise.
    void anunciarYa();

    // What the scene last said of the screen on show: its accessible
    // description. Empty from the moment another screen is entered, so a
    // reader that reads the scene then hears nothing of the last one.
    const QString &dichoEnEscena() const { return dichoEnEscena_; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    friend class prueba::Piloto;  // the tests' driver listens here
    // Sees every announcement as it is raised; tests record them here.
    std::function<void(const Anuncio &)> alAnunciar;
    // Sees a control's description emptied, so that nothing said there
    // before is read with the focus.
    std::function<void(QWidget *)> alOlvidar;

    void olvidar(QWidget *control);
    void pendiente();
    void anunciar(QWidget *control, const QString &texto, bool conEvento = true, bool conElFoco = false);

    QPointer<QWidget> frase_, mensajes_, escena_, inventario_;
    QString fraseDicha_, fraseNueva_;
    QStringList enEscena_, dados_;  // to be told on the scene, in order; the items given
    QString cosaEnFoco_;            // the thing the focus came to
    QString objetoEnFoco_;
    QString dichoEnEscena_;
    QStringList lineas_;      // the messages on show
    QString hablante_;        // who says them
    bool respuesta_ = false;  // lines written since the last announcement
    bool charlaAcabada_ = false;
    bool programado_ = false;  // a zero-delay announcement is on its way
    std::vector<std::pair<QPointer<QWidget>, QString>> ventanas_;
    std::function<void()> trasLugar_;  // what runs once the place is said
};

}  // namespace interfaz
