#pragma once
#include <cstdint>

#include <QString>

// Dates are held as yyyymmdd (0 = no date) and typed as text in the order of the language:
// dd/mm/yyyy in Spanish, yyyy/mm/dd in Basque, with "_" in the positions not yet typed.
class cFecha {
public:
    QString fecidioma() const { return idioma_; }
    void fecidioma(const QString& codigo) { idioma_ = codigo; }

    // The text of an empty date box in the current order.
    QString FecVacia() const;
    int32_t miYear(const QString& fecha) const;
    // yyyymmdd; 0 for the empty mask, -1 for a text that is not a valid date.
    int32_t StringToLong(const QString& sFecha, int16_t MinimoAno = 0) const;
    // The empty mask is a valid entry (an empty box).
    bool EsFecha(const QString& Cadena, int16_t MinimoAno = 0) const;
    // invertido: lFecha is written ddmmyyyy.
    QString LongToString(int32_t lFecha, bool invertido = false) const;

private:
    struct Partes {
        int32_t anio = 0, mes = 0, dia = 0;
    };
    bool Euskera() const;
    bool LeerPartes(const QString& texto, int16_t minimoAno, Partes& partes) const;

    QString idioma_;
};
