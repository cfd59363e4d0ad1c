// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Controls addressed the classic way: positions in twips, pictures shared
// between controls, and plain callbacks for the events the game handles.
#include "../unidades/unidades.h"

#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRectF>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <vector>

class QPainter;

namespace tk {

// A control's place and size: twips from its window's corner.
using unidades::TwipsVentana;

// Twips from a control's own top left corner: where the pointer is on it, a
// box of it. The window that made the control turns them into its own.
struct DesdeElControl;
using PuntoDelControl = unidades::Punto<DesdeElControl>;
using CajaDelControl = unidades::CajaDe<DesdeElControl>;

constexpr float kTwipsPorPixel = 15.0f;

// Whole pixels of a window at 100 %, as Qt places widgets.
struct Pixeles {
    int valor = 0;
};
// The one way from twips to whole pixels: to the nearest.
template <class Esquina>
Pixeles aPixeles(unidades::Twips<Esquina> t) {
    return {qRound(float(t) / kTwipsPorPixel)};
}
// The same twips moved onto the nearest whole pixel: where a click lands.
template <class Esquina>
unidades::Twips<Esquina> alPixel(unidades::Twips<Esquina> t) {
    return float(aPixeles(t).valor) * kTwipsPorPixel;
}
// The one way from a box in twips to pixels from the same corner: exactly,
// fractions kept (to ring it, to draw on it); corners in any order.
template <class Esquina>
QRectF enPixeles(const unidades::CajaDe<Esquina> &c) {
    const qreal izquierda = std::min(float(c.izquierda), float(c.derecha)),
                derecha = std::max(float(c.izquierda), float(c.derecha)),
                arriba = std::min(float(c.arriba), float(c.abajo)), abajo = std::max(float(c.arriba), float(c.abajo));
    const qreal k = kTwipsPorPixel;
    return QRectF(izquierda / k, arriba / k, (derecha - izquierda) / k, (abajo - arriba) / k);
}

// Left and Top are kept as written (single-precision twips, from the
// window's corner); pixels are derived, and QWidget's own x(), width()...
// give them.
template <class W>
class Control : public W {
public:
    using W::W;
    TwipsVentana leftTwips() const { return left_; }
    TwipsVentana topTwips() const { return top_; }
    TwipsVentana anchoTwips() const { return ancho_; }
    TwipsVentana altoTwips() const { return alto_; }
    void setLeft(TwipsVentana v) {
        left_ = v;
        recolocar();
    }
    void setTop(TwipsVentana v) {
        top_ = v;
        recolocar();
    }
    void colocar(TwipsVentana l, TwipsVentana t, TwipsVentana w, TwipsVentana h) {
        left_ = l;
        top_ = t;
        ancho_ = w;
        alto_ = h;
        W::resize(aPixeles(w).valor, aPixeles(h).valor);
        recolocar();
    }
    // The control's own Visible property, whether or not its window is on screen.
    bool visible() const { return !W::isHidden(); }

protected:
    void fijarTamano(TwipsVentana w, TwipsVentana h) {
        ancho_ = w;
        alto_ = h;
        W::resize(aPixeles(w).valor, aPixeles(h).valor);
    }

private:
    void recolocar() { W::move(aPixeles(left_).valor, aPixeles(top_).valor); }
    TwipsVentana left_ = 0, top_ = 0, ancho_ = 0, alto_ = 0;
};

// Image control: shows a picture, stretched to its rectangle or at its own size.
// A double click is one mouse-down and one click.
class Imagen : public Control<QWidget> {
public:
    explicit Imagen(QWidget *padre, bool estirar = false);

    const QPixmap &picture() const { return dibujo_; }
    void setPicture(const QPixmap &p);
    // Both controls then show the same picture; the giver keeps it.
    void setPicture(const Imagen &otra) { setPicture(otra.dibujo_); }
    bool estirada() const { return estirar_; }

    std::function<void()> onClick;
    // Any button; where on the control.
    std::function<void(PuntoDelControl)> onMouseDown;
    std::function<void(PuntoDelControl)> onMouseMove;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    QPixmap dibujo_;
    bool estirar_;
    bool pulsado_ = false;
    // Stretched pictures are scaled once per picture and size, not on every paint.
    QPixmap escalado_;
    qint64 claveEscalado_ = 0;
    QSize tamanoEscalado_;
};

// A label with a caption.
class Etiqueta : public Control<QLabel> {
public:
    explicit Etiqueta(QWidget *padre);
    QString caption() const { return alLeer_ ? alLeer_() : text(); }
    void setCaption(const QString &s) { setText(s); }
    // For a label never shown whose caption changes often: the caption is
    // made when it is read, not each time it changes.
    void setCaptionAlLeer(std::function<QString()> f) { alLeer_ = std::move(f); }

private:
    std::function<QString()> alLeer_;
};

// A push button with a caption or a picture. Enter presses it as Space does,
// in any window (Qt does that only in dialogs). Reached with Tab, it shows the
// focus ring inside its edges; a click leaves it looking as it always did.
class Boton : public Control<QPushButton> {
public:
    explicit Boton(QWidget *padre);
    std::function<void()> onClick;
    bool anillado() const { return hasFocus() && porTeclado_; }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    bool porTeclado_ = false;  // the focus came by Tab or Shift+Tab
};

// The focus ring's look: a yellow band between two black lines, four pixels
// in all, along the inside of that rectangle (the ring control: anillo.h).
void pintarAnillo(QPainter &p, const QRect &r);

// List box. onClick runs once for a mouse click on an item (a double click is
// one click) and once for each keyboard move of the selection. Once an item is
// chosen, the choice never goes: neither Ctrl+click nor the empty area clears it.
// Its current item may be another than the chosen one (the keyboard's place in
// it): Ctrl+Up and Ctrl+Down move that place alone, choosing nothing. Reached
// with the keyboard, it shows the focus ring round its current item; clicked,
// it looks as it always did. Its scroll bar's handle is light on a dark
// groove, so where it sits reads at a glance.
class Lista : public Control<QListWidget> {
public:
    explicit Lista(QWidget *padre);
    bool anillado() const { return hasFocus() && porTeclado_; }
    // A name wider than the list shows whole where the pointer rests on it.
    void addItem(const QString &s);
    void mostrarFila(int i) { scrollToItem(item(i)); }  // scrolled into view, the choice as it was
    void removeItem(int i) { delete takeItem(i); }
    QString itemText(int i) const { return i >= 0 && i < count() ? item(i)->text() : QString(); }
    int listIndex() const;  // the chosen (selected) item, -1 when none
    void setForeColor(const QColor &c);
    QColor foreColor() const;
    QStringList items() const;

    std::function<void()> onClick;
    // The keyboard moved its current item, chosen or not (before onClick).
    std::function<void()> onMover;
    // With the focus: assistive technology told now that its current item
    // has it (else once the focus has come in).
    void focoEnLaFila();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void currentChanged(const QModelIndex &actual, const QModelIndex &anterior) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &indice,
                                                         const QEvent *e = nullptr) const override;

private:
    bool porTeclado_ = false;  // the keyboard brought the focus, or moved in the list since
    int filaDicha_ = -1;       // the current item assistive technology heard has the focus
    bool entrando_ = false;    // the focus is coming in
};

// A straight line, drawn one pixel wide in the window text colour.
class Linea : public QWidget {
public:
    Linea(QWidget *padre, TwipsVentana x1, TwipsVentana y1, TwipsVentana x2, TwipsVentana y2);

protected:
    void paintEvent(QPaintEvent *) override;
};

}  // namespace tk
