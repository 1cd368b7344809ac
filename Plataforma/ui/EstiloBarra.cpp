#include "EstiloBarra.h"

#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionToolBar>

namespace ui {

namespace {

class Estilo : public QProxyStyle {
public:
    Estilo() : fusion_(baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) {}

    void drawControl(ControlElement elemento, const QStyleOption* opcion, QPainter* p, const QWidget* w) const override {
        const auto* barra = qstyleoption_cast<const QStyleOptionToolBar*>(opcion);
        // The default style edges only the toolbars of a main window; those along its top are the
        // program's.
        if (elemento != CE_ToolBar || !fusion_ || !barra || barra->toolBarArea != Qt::TopToolBarArea ||
            !(opcion->state & State_Horizontal) || !w || !qobject_cast<const QMainWindow*>(w->parentWidget())) {
            QProxyStyle::drawControl(elemento, opcion, p, w);
            return;
        }
        // Its background, which it draws the same in every place, without the lines.
        QStyleOptionToolBar fondo(*barra);
        fondo.toolBarArea = Qt::NoToolBarArea;
        QProxyStyle::drawControl(elemento, &fondo, p, w);
        // Its lines, in its colours: the last (or only) row of toolbars at the top ends in a light
        // line under a dark one, the others in a dark one, and every row begins with a light one.
        const QColor clara(255, 255, 255, 90);
        const QColor oscura(0, 0, 0, 60);
        const QRect& r = barra->rect;
        const auto linea = [&](int y, const QColor& color) { p->fillRect(QRect(r.left(), y, r.width(), 1), color); };
        if (barra->positionOfLine == QStyleOptionToolBar::End || barra->positionOfLine == QStyleOptionToolBar::OnlyOne) {
            linea(r.bottom(), clara);
            linea(r.bottom() - 1, oscura);
        } else {
            linea(r.bottom(), oscura);
        }
        linea(r.top(), clara);
    }

private:
    bool fusion_;
};

}  // namespace

QStyle* EstiloBarra() {
    // A test may make more than one application in turn.
    static QPointer<QStyle> estilo;
    if (!estilo) {
        estilo = new Estilo;
        estilo->setParent(QCoreApplication::instance());
    }
    return estilo;
}

}  // namespace ui
