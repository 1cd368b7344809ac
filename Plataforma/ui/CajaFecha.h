#pragma once
#include "CajaTexto.h"

namespace ui {

// The masked date box: its mask ("##/##/####" or "####/##/##") admits a digit in each "#"
// and keeps the other characters in place; positions not typed show "_". Its text keeps the
// literals and the "_" ("05/03/20__" while half typed, "__/__/____" empty).
class CajaFecha : public CajaTexto {
    Q_OBJECT
public:
    explicit CajaFecha(QWidget* parent = nullptr);

    QString Text() const override { return displayText(); }

    const QString& Mascara() const { return mascara_; }
    void setMascara(const QString& mascara);
    // The display format ("dd/mm/yyyy"); the box always shows its mask's layout.
    const QString& Formato() const { return formato_; }
    void setFormato(const QString& formato) { formato_ = formato; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString mascara_;
    QString formato_;
};

}  // namespace ui
