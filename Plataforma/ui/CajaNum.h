#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "CajaTexto.h"
#include "dinero/Importe.h"

namespace ui {

// The numeric entry box. It takes digits, never more whole digits than `enteros` nor more
// decimals than `decimales`; what is typed, pasted or dropped is held to the same rule. When the
// focus leaves it shows its number with its display pattern (`formato`), with Spanish separators.
// Its text is its value as the program reads and writes it; the program writes it already
// formatted (Formatear gives the text of a number in the box's pattern). An amount box
// (setImporte) takes the decimals and the pattern of its currency, and writes what the user typed
// as the program writes an amount, through dinero::Importe::Texto.
//
// What a key means is decided here, for every numeric box alike:
//  - the comma, and the keypad's decimal key whatever its layout writes, begin the decimals (one
//    comma, in a box with decimals only);
//  - the main keyboard's point stays where it was typed while the box has the focus (never among
//    the decimals). In a box of three whole digits or fewer there are no thousands to group, and
//    the point begins the decimals as the comma does.
// No key changes what the digits typed before it mean.
//
// How the text is read when the box is left, and what a paste or a drop may put in:
//  - a point followed by exactly three digits before the next point, the comma or the end groups
//    thousands, when a digit stands before it ("1.234,56", "3.000", "1234.567");
//  - in a text without a comma, a last point followed by one or two digits, every earlier point
//    grouping thousands, is the decimal comma: "12.5" is 12,50, "12.50" is 12,50, "3.000.5" is
//    3.000,50, "1234.56" is 1.234,56;
//  - any other point, a second comma, a sign, a letter, more whole digits or decimals than the box
//    takes: the text cannot be read. Left by the user on a form that stays, the box then keeps the
//    focus and the text as it was typed, says what is wrong with that number in this box and raises
//    no LostFocus; a paste or a drop is refused whole with the same words, the box left as it was.
//    Left on a form that may go or goes (Escape, the close box, the program closing), it says
//    nothing and keeps the text, which reaches no record: only the form's question follows.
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
    // Makes it the box of an amount in `moneda`, of `enteros` whole digits.
    void setImporte(dinero::Moneda moneda, int enteros);

    // The number in units of its last decimal: cents in a box of two decimals, whole units in
    // a box without them ("1.234,50" is 123450 with two decimals).
    int64_t ValorEnUnidades() const;
    // The text of a number in the box's pattern.
    QString Formatear(double valor) const;

    // Why a number cannot be read in this box.
    enum class Motivo : uint8_t {
        Separadores,   // a point or comma out of place, a sign, a letter
        Largo,         // more whole digits or decimals than the box takes
        SinDecimales,  // decimals, in a box that has none
    };
    struct Ilegible {
        QString escrito;  // the text as the user wrote it
        Motivo motivo;
        int enteros;      // what the box takes
        int decimales;
        QString ejemplo;  // a number written as this box takes it
    };
    // The title and the words of the message, in the user's language.
    struct Aviso {
        QString titulo;
        QString texto;
    };
    using Avisador = std::function<Aviso(const Ilegible&)>;
    void setAviso(Avisador aviso) { aviso_ = std::move(aviso); }
    // The number `texto` holds, read by the rule above, as its whole digits, and a comma and its
    // decimals when it has some ("3.000.5" gives "3000,5"); nothing when it cannot be read. The
    // empty text reads as itself.
    std::optional<QString> Leer(const QString& texto) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    QString CorregirEdicion(const QString& previo, const QString& nuevo) override;
    bool AntesDeSalir() override;

private:
    bool Admisible(const QString& texto) const;
    // The number the box shows, read by the rule when it can be.
    QString Legible() const;
    // The text the box shows for the number `leido` (as Leer gives it).
    QString Escrito(const QString& leido) const;
    // The text is the box's pattern of the number it holds, as the program writes it.
    bool EnSuFormato(const QString& texto) const;
    std::optional<QString> Leer(const QString& texto, Motivo& motivo) const;
    // How far a text is from a number of this box by the rule above: refused, as no more typing
    // makes it one; not yet, as typing may; or whole, a number the box takes. `motivo` says why a
    // text is not whole.
    enum class Lectura : uint8_t { Rechazada, Incompleta, Entera };
    Lectura Validar(const QString& texto, Motivo& motivo) const;
    // The number a whole text holds, as Leer answers it: its whole digits, and a comma and its
    // decimals when it has some.
    QString Completar(const QString& texto) const;
    // Tells the user why `escrito` cannot be read, and how to write a number in this box.
    void Avisar(const QString& escrito) const;
    // A point typed from the main keyboard: a thousands point, or the decimal comma in a box
    // without thousands.
    QChar PuntoTecleado() const;

    int enteros_ = 12;
    int decimales_ = 0;
    QString formato_;
    // The currency of an amount box.
    std::optional<dinero::Moneda> moneda_;
    Avisador aviso_;
};

}  // namespace ui
