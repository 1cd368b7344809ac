#pragma once
#include <cstdint>

#include "CajaTexto.h"

namespace ui {

// The numeric entry box. It takes digits, never more whole digits than `enteros` nor more
// decimals than `decimales`; what is typed, pasted or dropped is held to the same rule. When the
// focus leaves it shows its number with its display pattern (`formato`), with Spanish separators.
// Its text is its value as the program reads and writes it; the program writes it already
// formatted (Formatear gives the text of a number in the box's pattern; an amount box takes the
// pattern of its currency from dinero::Patron).
//
// What a key means is decided here, for every numeric box alike:
//  - the comma, and the keypad's decimal key whatever its layout writes, begin the decimals (one
//    comma, in a box with decimals only);
//  - the main keyboard's point groups thousands: it stays where it was typed while the box has the
//    focus (never among the decimals), and the number is grouped again when the box is left. In a
//    box of three whole digits or fewer there are no thousands to group, and the point begins the
//    decimals as the comma does;
//  - in a pasted or dropped number points group thousands and are left out.
// No key changes what the digits typed before it mean.
class CajaNum : public CajaTexto {
    Q_OBJECT
public:
    explicit CajaNum(QWidget* parent = nullptr);

    int Enteros() const { return enteros_; }
    void setEnteros(int enteros) { enteros_ = enteros; }
    int Decimales() const { return decimales_; }
    void setDecimales(int decimales) { decimales_ = decimales; }
    const QString& Formato() const { return formato_; }
    void setFormato(const QString& formato) { formato_ = formato; }

    // The number shown; 0 when the box is empty.
    double Valor() const;
    // The number in units of its last decimal: cents in a box of two decimals, whole units in
    // a box without them ("1.234,50" is 123450 with two decimals).
    int64_t ValorEnUnidades() const;
    // The text of a number in the box's pattern.
    QString Formatear(double valor) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    QString CorregirEdicion(const QString& previo, const QString& nuevo) override;
    void AntesDeSalir() override;

private:
    bool Admisible(const QString& texto) const;
    // A point typed from the main keyboard: a thousands point, or the decimal comma in a box
    // without thousands.
    QChar PuntoTecleado() const;

    int enteros_ = 12;
    int decimales_ = 0;
    QString formato_;
};

}  // namespace ui
