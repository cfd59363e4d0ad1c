// SPDX-License-Identifier: GPL-3.0-or-later
#include "primero.h"

#include "../game/juego.h"
#include "aplicacion.h"
#include "textos.h"

// Looks up each control of the menu's layout by name, sets the fixed captions, wires every button
// to its handler and centres the window.
Primero::Primero(Aplicacion &app) : app_(app) {
    const disenos::Controles c = disenos::construir(disenos::primero, this);
    Command1 = c.boton("Command1");
    Command2 = c.boton("Command2");
    Command3 = c.boton("Command3");
    Command4 = c.boton("Command4");
    Command5 = c.boton("Command5");
    ProtaOff = c.boton("ProtaOff");
    ProtaOn = c.boton("ProtaOn");
    List1 = c.lista("List1");
    Label1 = c.etiqueta("Label1");
    Label2 = c.etiqueta("Label2");
    Label3 = c.etiqueta("Label3");
    Label4 = c.etiqueta("Label4");
    Image1 = c.imagen("Image1");

    Label2->setCaption(QString::fromUtf8(textos::propiedad));
    Label3->setCaption(QString::fromUtf8(textos::credito));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Command1->onClick = [this] { Command1_Click(); };
    Command2->onClick = [this] { Command2_Click(); };
    Command3->onClick = [this] { Command3_Click(); };
    Command4->onClick = [this] { Command4_Click(); };
    Command5->onClick = [this] { Command5_Click(); };
    ProtaOff->onClick = [this] { ProtaOff_Click(); };
    ProtaOn->onClick = [this] { ProtaOn_Click(); };
    centrar();
}

// The step starts at 50, shown as List1's only item; Command4 and Command5 then move it by 5.
void Primero::Form_Load() {
    Numero = 50;
    List1->addItem(QString::number(Numero));
}

// Leaves the menu for the game window, raising and activating it so it comes to the front.
void Primero::Command1_Click() {
    hide();
    Juego &j = app_.juego();
    j.show();
    j.raise();
    j.activateWindow();
}

void Primero::Command2_Click() {
    tk::mensaje(this, QString::fromUtf8(textos::historia), QStringLiteral("Histoia"));
}

void Primero::Command3_Click() { tk::terminar(); }

// Raises the step by 5 and shows the new value alone in the list; any raise re-enables Command5.
// At 150 or above this button disables itself: 145 becomes 150, so Command4 goes off.
void Primero::Command4_Click() {
    Command5->setEnabled(true);
    List1->clear();
    Numero = int16_t(Numero + 5);
    List1->addItem(QString::number(Numero));
    if (Numero >= 150)
        Command4->setEnabled(false);
}

// Lowers the step by 5 and re-enables Command4; at 5 or below this button disables itself, so 10
// becomes 5 and Command5 goes off.
void Primero::Command5_Click() {
    Command4->setEnabled(true);
    List1->clear();
    Numero = int16_t(Numero - 5);
    List1->addItem(QString::number(Numero));
    if (Numero <= 5)
        Command5->setEnabled(false);
}

// The message is shown first; when the program was ended while it showed, the game window's Image3
// is left as it was.
void Primero::VisibilidadProta(const char *texto, bool visible) {
    tk::mensaje(this, QString::fromUtf8(texto), QStringLiteral("Detective Telmurcio."));
    if (tk::terminado())
        return;
    app_.juego().Image3->setVisible(visible);
}

void Primero::ProtaOff_Click() { VisibilidadProta("Protagonista NO visible ACTIVADO.", false); }

void Primero::ProtaOn_Click() { VisibilidadProta("Protagonista SI visible ACTIVADO.", true); }
