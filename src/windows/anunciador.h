// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told as the game is played: the sentence, the
// answers, the place entered, the thing the focus is on and the end window's
// text. The one place of the game that raises those accessibility events.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

// Announces on the controls they concern. What one player action changed is
// told once the action is over: the sentence first, then the place, the thing
// with the focus, the answer with all its lines, and a window that opened.
class Anunciador : public QObject {
public:
    Anunciador(QWidget *frase, QWidget *mensajes, QWidget *escena);

    // One announcement: the control it is raised on and what it says.
    struct Anuncio {
        QWidget *control;
        QString texto;
    };
    // Sees every announcement as it is raised; tests record them here.
    std::function<void(const Anuncio &)> alAnunciar;

    void frase(const QString &texto);
    void borrarMensajes();
    void escribir(const QString &linea);
    // A screen entered: "Fuera del bar, 3 cosas".
    void lugar(const QString &nombre, int cosas);
    // The focus on a thing of the scene: "Puerta, 2 de 3".
    void cosa(const QString &nombre, int n, int de);
    // A window's text as it opens (on the window).
    void ventana(QWidget *abierta, const QString &texto);

    // Raises what is pending now; the zero-delay timer does it otherwise.
    void anunciarYa();

private:
    void pendiente();
    void anunciar(QWidget *control, const QString &texto);

    QPointer<QWidget> frase_, mensajes_, escena_;
    QString fraseDicha_, fraseNueva_;
    QString lugar_, cosa_;     // to be told on the scene; empty when nothing is
    QStringList lineas_;       // the messages on show
    bool respuesta_ = false;   // lines written since the last announcement
    bool programado_ = false;  // a zero-delay announcement is on its way
    std::vector<std::pair<QPointer<QWidget>, QString>> ventanas_;
};
