// SPDX-License-Identifier: GPL-3.0-or-later
#include "controles.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTimer>
#include <algorithm>

namespace tk {

Imagen::Imagen(QWidget *padre, bool estirar) : Control<QWidget>(padre), estirar_(estirar) {
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Imagen::setPicture(const QPixmap &p) {
    dibujo_ = p;
    if (!estirar_ && !p.isNull()) {
        const QSizeF s = p.deviceIndependentSize();  // a 2x picture counts at its logical size
        fijarTamano(float(s.width()) * kTwipsPorPixel, float(s.height()) * kTwipsPorPixel);
    }
    update();
}

void Imagen::paintEvent(QPaintEvent *) {
    if (dibujo_.isNull())
        return;
    QPainter p(this);
    if (!estirar_) {
        // At its logical size; smoothly where the screen's ratio is not the picture's (150 %).
        p.setRenderHint(QPainter::SmoothPixmapTransform, dibujo_.devicePixelRatio() != devicePixelRatioF());
        p.drawPixmap(0, 0, dibujo_);
        return;
    }
    const qreal dpr = devicePixelRatioF();
    const QSize destino = size() * dpr;
    if (claveEscalado_ != dibujo_.cacheKey() || tamanoEscalado_ != destino) {
        escalado_ = dibujo_.scaled(destino, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        escalado_.setDevicePixelRatio(dpr);
        claveEscalado_ = dibujo_.cacheKey();
        tamanoEscalado_ = destino;
    }
    p.drawPixmap(0, 0, escalado_);
}

namespace {

// A pointer's place on a control, from its pixels.
PuntoDelControl enTwips(const QPointF &p) { return {float(p.x()) * kTwipsPorPixel, float(p.y()) * kTwipsPorPixel}; }

}  // namespace

void Imagen::mousePressEvent(QMouseEvent *e) {
    pulsado_ = true;
    if (onMouseDown)
        onMouseDown(enTwips(e->position()));
}

void Imagen::mouseReleaseEvent(QMouseEvent *e) {
    const bool dentro = rect().contains(e->position().toPoint());
    const bool era = pulsado_;
    pulsado_ = false;
    if (era && dentro && onClick)
        onClick();
}

// The second press of a double click, and so its release, are not a new click.
void Imagen::mouseDoubleClickEvent(QMouseEvent *e) { e->accept(); }

void Imagen::mouseMoveEvent(QMouseEvent *e) {
    if (onMouseMove)
        onMouseMove(enTwips(e->position()));
}

Etiqueta::Etiqueta(QWidget *padre) : Control<QLabel>(padre) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
}

Boton::Boton(QWidget *padre) : Control<QPushButton>(padre) {
    QObject::connect(this, &QPushButton::clicked, this, [this] {
        if (onClick)
            onClick();
    });
}

void Boton::keyPressEvent(QKeyEvent *e) {
    const bool intro = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (intro && (e->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void Boton::focusInEvent(QFocusEvent *e) {
    porTeclado_ = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason;
    QPushButton::focusInEvent(e);
}

void Boton::focusOutEvent(QFocusEvent *e) {
    porTeclado_ = false;
    QPushButton::focusOutEvent(e);
}

void Boton::paintEvent(QPaintEvent *e) {
    QPushButton::paintEvent(e);
    if (anillado()) {
        QPainter p(this);
        pintarAnillo(p, rect());
    }
}

void pintarAnillo(QPainter &p, const QRect &r) {
    for (const auto &[margen, color] : {std::pair{0, QColor(Qt::black)}, std::pair{1, QColor(255, 214, 0)},
                                        std::pair{2, QColor(255, 214, 0)}, std::pair{3, QColor(Qt::black)}}) {
        p.setPen(color);
        p.drawRect(r.adjusted(margen, margen, -margen - 1, -margen - 1));
    }
}

namespace {

// A list's scroll bar: the arrows as the style draws them, the groove dark and
// the handle light and framed. The style's own look on these lists' dark ground
// draws the handle as light as the arrows and the groove a shade darker,
// framed by the handle's edge and the arrow's: the groove's visible end reads
// as the handle, so a list at its top seemed scrolled to its end.
class EstiloDeBarra final : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex *o, QPainter *p,
                            const QWidget *w) const override {
        const auto *barra = qstyleoption_cast<const QStyleOptionSlider *>(o);
        if (cc != CC_ScrollBar || !barra) {
            QProxyStyle::drawComplexControl(cc, o, p, w);
            return;
        }
        QStyleOptionSlider flechas = *barra;
        flechas.subControls &= SC_ScrollBarAddLine | SC_ScrollBarSubLine;
        QProxyStyle::drawComplexControl(cc, &flechas, p, w);
        const QRect surco = subControlRect(cc, barra, SC_ScrollBarGroove, w);
        const QRect asa = subControlRect(cc, barra, SC_ScrollBarSlider, w);
        p->fillRect(surco, kSurco);
        if (asa.isEmpty())
            return;
        p->fillRect(asa, kAsa);
        p->setPen(Qt::black);
        p->drawRect(asa.adjusted(0, 0, -1, -1));
    }
    static constexpr QColor kSurco{64, 64, 64}, kAsa{212, 208, 200};
};

}  // namespace

Lista::Lista(QWidget *padre) : Control<QListWidget>(padre) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *estilo = new EstiloDeBarra;
    estilo->setParent(verticalScrollBar());
    verticalScrollBar()->setStyle(estilo);
    // No toolkit pop-up menu (in English) on a right click on the scroll bar.
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // The second click of a double click gives no itemClicked: one click.
    QObject::connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *) {
        if (onClick)
            onClick();
    });
}

void Lista::keyPressEvent(QKeyEvent *e) {
    const int antes = currentRow();
    const bool arriba = e->key() == Qt::Key_Up, abajo = e->key() == Qt::Key_Down;
    if ((arriba || abajo) && (e->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) == Qt::ControlModifier) {
        // Ctrl+Up, Ctrl+Down: the place moves, the choice stays.
        const int fila = std::clamp(antes + (abajo ? 1 : -1), 0, count() - 1);
        if (count() > 0 && fila != antes) {
            porTeclado_ = true;
            setCurrentRow(fila, QItemSelectionModel::NoUpdate);
            scrollToItem(item(fila));
            if (onMover)
                onMover();
        }
        return;
    }
    QListWidget::keyPressEvent(e);
    if (currentRow() == antes)
        return;
    porTeclado_ = true;
    if (onMover)
        onMover();
    if (onClick)
        onClick();
}

void Lista::mousePressEvent(QMouseEvent *e) {
    porTeclado_ = false;
    QListWidget::mousePressEvent(e);
}

// A window on top and back keeps the ring as it was.
void Lista::focusInEvent(QFocusEvent *e) {
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason)
        porTeclado_ = true;
    else if (e->reason() == Qt::MouseFocusReason)
        porTeclado_ = false;
    filaDicha_ = -1;
    entrando_ = true;
    QListWidget::focusInEvent(e);
    entrando_ = false;
    // Qt tells assistive technology that the list has the focus after this
    // event; the current item has it, so that is told last.
    QTimer::singleShot(0, this, [this] { focoEnLaFila(); });
}

void Lista::focusOutEvent(QFocusEvent *e) {
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        porTeclado_ = false;
    QListWidget::focusOutEvent(e);
}

// The list view tells assistive technology that its new current item has the
// focus, whether or not the list has it: a choice made by the game in a list
// without the focus would take a screen reader's focus there. Then, and while
// the focus comes in (the item is told after the list), only the item view's
// own work is done.
void Lista::currentChanged(const QModelIndex &actual, const QModelIndex &anterior) {
    if (!hasFocus() || entrando_) {
        QAbstractItemView::currentChanged(actual, anterior);  // NOLINT(bugprone-parent-virtual-call)
    } else {
        QListWidget::currentChanged(actual, anterior);
        filaDicha_ = actual.row();
    }
    viewport()->update();
}

void Lista::focoEnLaFila() {
    const int fila = currentRow();
    if (!hasFocus() || fila < 0 || fila == filaDicha_ || !QAccessible::isActive())
        return;
    filaDicha_ = fila;
    QAccessibleEvent e(this, QAccessible::Focus);
    e.setChild(fila);
    QAccessible::updateAccessibility(&e);
}

// The ring as on a thing of the scene, round the current item (over the edges
// of its neighbours, inside the list), or round the whole list when none is current.
void Lista::paintEvent(QPaintEvent *e) {
    QListWidget::paintEvent(e);
    if (!anillado())
        return;
    const QListWidgetItem *actual = currentItem();
    const QRect r = actual ? visualItemRect(actual).adjusted(-2, -2, 2, 2) : viewport()->rect();
    QPainter p(viewport());
    pintarAnillo(p, r.intersected(viewport()->rect()));
}

QItemSelectionModel::SelectionFlags Lista::selectionCommand(const QModelIndex &indice, const QEvent *e) const {
    if (!indice.isValid())
        return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags f = QListWidget::selectionCommand(indice, e);
    // Ctrl+click (or Ctrl+Space) on the chosen item keeps it chosen.
    if (f & QItemSelectionModel::Deselect)
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return f;
}

void Lista::addItem(const QString &s) {
    QListWidget::addItem(s);
    // Room beside the scroll bar, which comes as the list grows.
    const int sitio = viewport()->width() - verticalScrollBar()->sizeHint().width() - 2 * spacing() - 6;
    if (fontMetrics().horizontalAdvance(s) > sitio)
        item(count() - 1)->setToolTip(s);
}

int Lista::listIndex() const {
    const QList<QListWidgetItem *> elegidos = selectedItems();
    return elegidos.isEmpty() ? -1 : row(elegidos.first());
}

void Lista::setForeColor(const QColor &c) {
    QPalette p = palette();
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::HighlightedText, c);
    setPalette(p);
}

QColor Lista::foreColor() const { return palette().color(QPalette::Text); }

QStringList Lista::items() const {
    QStringList r;
    for (int i = 0; i < count(); ++i)
        r << item(i)->text();
    return r;
}

Linea::Linea(QWidget *padre, TwipsVentana x1, TwipsVentana y1, TwipsVentana x2, TwipsVentana y2) : QWidget(padre) {
    const int a = aPixeles(std::min(x1, x2)).valor, b = aPixeles(std::min(y1, y2)).valor;
    const int c = aPixeles(std::max(x1, x2)).valor, d = aPixeles(std::max(y1, y2)).valor;
    setGeometry(a, b, c - a + 1, d - b + 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Linea::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::WindowText));
}

}  // namespace tk
