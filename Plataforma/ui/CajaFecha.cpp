#include "CajaFecha.h"

#include <QKeyEvent>

#include "Errores.h"
#include "vb/Error.h"

namespace ui {

CajaFecha::CajaFecha(QWidget* parent) : CajaTexto(parent) { setMascara(QStringLiteral("##/##/####")); }

void CajaFecha::setMascara(const QString& mascara) {
    QString qt;
    for (QChar c : mascara) {
        if (c == u'#') qt += u'0';
        else if (c == u'/' || c == u'-' || c == u'.' || c == u':' || c == u' ') qt += c;
        else throw vb::Error(kErrValorPropiedad, "Quelvaro", "Máscara no admitida: " + mascara.toStdString());
    }
    mascara_ = mascara;
    setInputMask(qt + QStringLiteral(";_"));
}

void CajaFecha::keyPressEvent(QKeyEvent* e) {
    // Only a digit changes the date. The line edit would first clear the selection, then find no
    // place for any other character, the mask's own separators too, which stand in place already.
    const QString t = e->text();
    const QChar c = t.size() == 1 ? t[0] : QChar();
    const bool ajeno = c.isPrint() && !(c >= u'0' && c <= u'9');
    if (ajeno && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) return e->accept();
    CajaTexto::keyPressEvent(e);
}

}  // namespace ui
