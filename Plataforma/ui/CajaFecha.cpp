#include "CajaFecha.h"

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

}  // namespace ui
