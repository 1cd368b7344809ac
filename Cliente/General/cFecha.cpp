#include "cFecha.h"

#include <QDate>

namespace {

const QString kVaciaCastellano = QStringLiteral("__/__/____");
const QString kVaciaEuskera = QStringLiteral("____/__/__");

bool CabeEnEntero16(int64_t v) { return v >= INT16_MIN && v <= INT16_MAX; }

// A two- or four-character field read as a whole number after a "0" is put in front: every
// character must be a digit.
bool LeerCampo(const QString& campo, int32_t& valor) {
    int64_t v = 0;
    for (QChar c : campo) {
        if (c.unicode() < '0' || c.unicode() > '9') return false;
        v = v * 10 + (c.unicode() - '0');
        if (!CabeEnEntero16(v)) return false;
    }
    valor = static_cast<int32_t>(v);
    return true;
}

// The number formed by the leading digits of the text (0 when it starts with none).
bool LeerDigitosIniciales(const QString& texto, int32_t& valor) {
    int64_t v = 0;
    for (QChar c : texto) {
        if (c.unicode() < '0' || c.unicode() > '9') break;
        v = v * 10 + (c.unicode() - '0');
        if (!CabeEnEntero16(v)) return false;
    }
    valor = static_cast<int32_t>(v);
    return true;
}

bool EsBisiesto(int32_t anio) { return (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0; }

bool DiaCabeEnMes(int32_t dia, int32_t mes, int32_t anio) {
    switch (mes) {
    case 2:
        return dia <= 28 || (dia == 29 && EsBisiesto(anio));
    case 4:
    case 6:
    case 9:
    case 11:
        return dia <= 30;
    default:
        return true;
    }
}

}  // namespace

// Only "E" is Basque, as for the string table: any other code (none yet, or an unknown one
// from the database) keeps the Spanish order and mask together, so the boxes and the checks
// never disagree.
bool cFecha::Euskera() const { return idioma_ == QLatin1String("E"); }

QString cFecha::FecVacia() const { return Euskera() ? kVaciaEuskera : kVaciaCastellano; }

int32_t cFecha::miYear(const QString& fecha) const {
    if (Euskera()) {
        int32_t anio = 0;
        return LeerDigitosIniciales(fecha.left(4).trimmed(), anio) ? anio : 0;
    }
    const QDate d = QDate::fromString(fecha, QStringLiteral("d/M/yyyy"));
    return d.isValid() ? d.year() : 0;
}

bool cFecha::LeerPartes(const QString& texto, int16_t minimoAno, Partes& p) const {
    // A position still showing the prompt means the date is not fully typed.
    if (texto.contains(QLatin1Char('_'))) return false;
    bool leido = Euskera() ? LeerCampo(texto.mid(0, 4), p.anio) && LeerCampo(texto.mid(5, 2), p.mes) &&
                                 LeerDigitosIniciales(texto.mid(8), p.dia)
                           : LeerCampo(texto.mid(0, 2), p.dia) && LeerCampo(texto.mid(3, 2), p.mes) &&
                                 LeerDigitosIniciales(texto.mid(6), p.anio);
    if (!leido) return false;
    if (p.anio < 1000 || p.anio < minimoAno) return false;
    if (p.dia == 0 || p.dia > 31) return false;
    if (p.mes == 0 || p.mes > 12) return false;
    return DiaCabeEnMes(p.dia, p.mes, p.anio);
}

bool cFecha::EsFecha(const QString& Cadena, int16_t MinimoAno) const {
    if (Cadena == FecVacia()) return true;
    Partes p;
    return LeerPartes(Cadena, MinimoAno, p);
}

int32_t cFecha::StringToLong(const QString& sFecha, int16_t MinimoAno) const {
    if (sFecha == FecVacia()) return 0;
    Partes p;
    if (!LeerPartes(sFecha, MinimoAno, p)) return -1;
    // Built from the fields the check read, so a day typed with one digit still counts.
    return p.anio * 10000 + p.mes * 100 + p.dia;
}

QString cFecha::LongToString(int32_t lFecha, bool invertido) const {
    if (lFecha <= 0) return FecVacia();
    const QString s = QString::number(lFecha);
    const QString anio = invertido ? s.right(4) : s.left(4);
    const QString mes = invertido ? s.mid(2, 2) : s.mid(4, 2);
    const QString dia = invertido ? s.left(2) : s.right(2);
    const QString sep = QStringLiteral("/");
    const QString texto = Euskera() ? anio + sep + mes + sep + dia : dia + sep + mes + sep + anio;
    return EsFecha(texto) ? texto : FecVacia();
}
