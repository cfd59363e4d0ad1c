// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu: play, story, quit, walking speed and the detective's visibility.
#include "../assets/construir.h"
#include "../toolkit/programa.h"

#include <cstdint>

class Aplicacion;

class Primero : public tk::Ventana {
public:
    explicit Primero(Aplicacion &app);

    // Walking step: twips per walking tick, 5 to 150 in steps of 5.
    int16_t Numero = 0;

    tk::Boton *Command1, *Command2, *Command3, *Command4, *Command5, *ProtaOff, *ProtaOn;
    tk::Lista *List1;
    tk::Etiqueta *Label1, *Label2, *Label3, *Label4;
    tk::Imagen *Image1;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void ProtaOff_Click();
    void ProtaOn_Click();

protected:
    void Form_Load() override;

private:
    void VisibilidadProta(const char *texto, bool visible);
    Aplicacion &app_;
};
