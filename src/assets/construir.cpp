// SPDX-License-Identifier: GPL-3.0-or-later
#include "construir.h"

#include "../content/letreros.h"
#include "almacen.h"

#include <QApplication>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace dibujos {

namespace {

// Index -1 takes the fixed rgb value; any other index is looked up in the light-grey scheme of
// colorDeSistema.
QColor colorDe(ColorDeDiseno c) { return c.sistema == -1 ? QColor(c.rgb) : QColor(colorDeSistema(c.sistema)); }

template <class T>
T *buscar(const QHash<QString, QWidget *> &m, const char *nombre) {
    // The cast gives null both when no control has that name (value() returns null) and when it
    // has another type; either way the lookup throws rather than handing back a null pointer.
    auto *w = dynamic_cast<T *>(m.value(QString::fromUtf8(nombre)));
    if (!w)
        throw std::logic_error(std::string("no such control: ") + nombre);
    return w;
}

void pintar(QWidget *w, const DisenoDeControl &c, QPalette::ColorRole fondo, QPalette::ColorRole texto) {
    QPalette p = w->palette();
    // A colour left at -2 (porDefecto) leaves that role as the toolkit's palette has it.
    if (c.fondo.sistema != -2)
        p.setColor(fondo, colorDe(c.fondo));
    if (c.texto.sistema != -2)
        p.setColor(texto, colorDe(c.texto));
    w->setPalette(p);
}

}  // namespace

QFont fuente(const Fuente &f) {
    // No family: the application font, which prepararFuentes sets to Liberation Sans at 11 pixels.
    if (!f.familia)
        return QApplication::font();
    // Liberation Sans has the metrics of the classic faces.
    QFont q(QStringLiteral("Liberation Sans"));
    // Points to pixels at 96 per inch: 9.75 pt gives 9.75 × 96 / 72 = 13 px, and 12 pt gives 16
    // px.
    q.setPixelSize(int(std::lround(f.puntos * 96.0f / 72.0f)));
    q.setBold(f.negrita);
    if (std::strcmp(f.familia, "Arial Black") == 0)
        q.setWeight(QFont::Black);
    q.setItalic(f.cursiva);
    q.setUnderline(f.subrayada);
    return q;
}

void prepararFuentes() {
    // Text that asks for these classic families by name gets Liberation Sans.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial Black"), QStringLiteral("Liberation Sans"));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    QApplication::setFont(f);
}

QWidget *Controles::control(const char *nombre) const { return buscar<QWidget>(porNombre_, nombre); }
tk::Imagen *Controles::imagen(const char *nombre) const { return buscar<tk::Imagen>(porNombre_, nombre); }
tk::Etiqueta *Controles::etiqueta(const char *nombre) const { return buscar<tk::Etiqueta>(porNombre_, nombre); }
tk::Lista *Controles::lista(const char *nombre) const { return buscar<tk::Lista>(porNombre_, nombre); }
tk::Boton *Controles::boton(const char *nombre) const { return buscar<tk::Boton>(porNombre_, nombre); }

namespace {

// The window's frame: its name, title, size and background.
void enmarcar(const DisenoDeVentana &d, const char *titulo, tk::Ventana *w) {
    w->setObjectName(QString::fromUtf8(d.nombre));
    w->setWindowTitle(QString::fromUtf8(titulo));
    // The layout is in twips; tk::aPixeles turns each side into pixels.
    const QSize tamano(tk::aPixeles(d.ancho).valor, tk::aPixeles(d.alto).valor);
    if (d.fija)
        w->setFixedSize(tamano);
    else
        w->resize(tamano);
    QPalette pv = w->palette();
    pv.setColor(QPalette::Window, colorDe(d.fondo));
    pv.setColor(QPalette::WindowText, Qt::black);
    w->setPalette(pv);
    // Without auto-fill the Window colour set above would not be painted behind the controls.
    w->setAutoFillBackground(true);
}

// One control of the layout, made in its place with its look and caption.
QWidget *hacer(const DisenoDeControl &c, const char *caption, tk::Ventana *w, dibujos::Almacen &almacen) {
    // Every case returns but the two picture kinds, which break out to share the code after the
    // switch.
    switch (c.tipo) {
    case TipoDeControl::Boton:
    case TipoDeControl::BotonDibujo: {
        auto *b = new tk::Boton(w);
        b->colocar(c.left, c.top, c.width, c.height);
        if (caption)
            b->setText(QString::fromUtf8(caption));
        if (c.dibujo) {
            const QPixmap p = almacen.dibujo(c.dibujo);
            b->setIcon(QIcon(p));
            // The device-independent size, so a 2x picture shows at its 1x size in points.
            b->setIconSize(p.deviceIndependentSize().toSize());
        }
        b->setFont(fuente(c.fuente));
        return b;
    }
    case TipoDeControl::Lista: {
        auto *l = new tk::Lista(w);
        l->colocar(c.left, c.top, c.width, c.height);
        l->setFont(fuente(c.fuente));
        pintar(l, c, QPalette::Base, QPalette::Text);
        // Beside the palette's Text role, the list is also given the text colour through
        // setForeColor.
        if (c.texto.sistema != -2)
            l->setForeColor(colorDe(c.texto));
        return l;
    }
    case TipoDeControl::Etiqueta: {
        auto *e = new tk::Etiqueta(w);
        e->colocar(c.left, c.top, c.width, c.height);
        if (caption)
            e->setCaption(QString::fromUtf8(caption));
        e->setFont(fuente(c.fuente));
        e->setAutoFillBackground(true);
        pintar(e, c, QPalette::Window, QPalette::WindowText);
        return e;
    }
    case TipoDeControl::Linea: return new tk::Linea(w, c.left, c.top, c.width, c.height);
    case TipoDeControl::Imagen:
    case TipoDeControl::ImagenEstirada: break;
    }
    // True for ImagenEstirada, the kind that draws its picture scaled to its rectangle.
    auto *i = new tk::Imagen(w, c.tipo == TipoDeControl::ImagenEstirada);
    i->colocar(c.left, c.top, c.width, c.height);
    if (c.dibujo)
        i->setPicture(almacen.dibujo(c.dibujo));
    // No focus, so the tab-order loop in construir passes over every picture.
    i->setFocusPolicy(Qt::NoFocus);
    return i;
}

}  // namespace

Controles construir(const DisenoDeVentana &d, tk::Ventana *w, dibujos::Almacen &almacen) {
    Controles r;
    const contenido::LetrerosDeVentana &textos = contenido::letrerosDe(d.nombre);
    enmarcar(d, textos.titulo, w);
    // Bottom first, so that each control is drawn over the ones made before it.
    for (auto it = d.controles.rbegin(); it != d.controles.rend(); ++it) {
        const DisenoDeControl &c = *it;
        // Null when the content has no text for this control: it then gets neither caption nor
        // accessible name.
        const contenido::Letrero *l = contenido::letreroDe(textos, c.nombre);
        QWidget *hecho = hacer(c, l ? l->texto : nullptr, w, almacen);
        hecho->setObjectName(QString::fromUtf8(c.nombre));
        if (l && l->accesible)
            hecho->setAccessibleName(QString::fromUtf8(l->accesible));
        hecho->setVisible(c.visible);
        // A name used twice keeps the control built last, the one nearer the table's start.
        r.porNombre_.insert(QString::fromUtf8(c.nombre), hecho);
    }

    // Tab order: labels hold a place but never take the focus.
    QWidget *anterior = nullptr;
    QWidget *primerControl = nullptr;
    for (const char *n : d.tabulacion) {
        // A tab-order name missing from the layout throws here.
        QWidget *c = r.control(n);
        // E.g. with "titulo" first and unable to take the focus, "listaVelocidad" becomes the
        // first control and gets the focus.
        if (c->focusPolicy() == Qt::NoFocus)
            continue;
        if (anterior)
            QWidget::setTabOrder(anterior, c);
        else
            primerControl = c;
        anterior = c;
    }
    // With no control able to take the focus, none is given it.
    if (primerControl)
        primerControl->setFocus();
    return r;
}

}  // namespace dibujos
