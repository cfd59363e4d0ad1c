// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told when the answers or the sentence change: the
// one place of the game that raises those accessibility events.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Announces the sentence and the answers on their controls. What one player
// action changed is told once the action is over: the sentence first, then the
// answer with all its lines.
class Anunciador : public QObject {
public:
    Anunciador(QWidget *frase, QWidget *mensajes);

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

    // Raises what is pending now; the zero-delay timer does it otherwise.
    void anunciarYa();

private:
    void pendiente();
    void anunciar(QWidget *control, const QString &texto);

    QPointer<QWidget> frase_, mensajes_;
    QString fraseDicha_, fraseNueva_;
    QStringList lineas_;       // the messages on show
    bool respuesta_ = false;   // lines written since the last announcement
    bool programado_ = false;  // a zero-delay announcement is on its way
};
