// SPDX-License-Identifier: GPL-3.0-or-later
#include "yasta.h"

#include "textos.h"

// Builds the window from its layout, puts the word-wrapped epilogue in Label2, centres it, and
// makes Command1 end the program.
YasTa::YasTa() {
    const disenos::Controles c = disenos::construir(disenos::yasta, this);
    Label1 = c.etiqueta("Label1");
    Label2 = c.etiqueta("Label2");
    Image1 = c.imagen("Image1");
    Command1 = c.boton("Command1");
    Label2->setWordWrap(true);
    Label2->setCaption(QString::fromUtf8(textos::epilogo));
    Command1->onClick = [this] { Command1_Click(); };
    centrar();
}

void YasTa::Command1_Click() { tk::terminar(); }
