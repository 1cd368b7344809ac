#pragma once
#include <cstdint>
#include <optional>

#include <QLineEdit>

#include "Colores.h"
#include "Foco.h"
#include "Teclas.h"

namespace ui {

// The text box of the forms: locked state, back colour, tab stop, the whole text selected when
// it takes the focus, and a key filter that applies to what is typed, pasted or dropped alike.
// Its events are those the forms handle: GotFocus, LostFocus, KeyPress (the key code may be
// changed or set to 0 to refuse it) and Change, raised only by the user's edits: text written
// by the program raises nothing.
class CajaTexto : public QLineEdit {
    Q_OBJECT
public:
    explicit CajaTexto(QWidget* parent = nullptr);

    // The text as the program reads it.
    virtual QString Text() const { return text(); }

    bool Locked() const { return isReadOnly(); }
    void setLocked(bool bloqueada) { setReadOnly(bloqueada); }
    ColorVB BackColor() const { return fondo_; }
    void setBackColor(ColorVB color);
    bool TabStop() const { return focusPolicy() == Qt::StrongFocus; }
    void setTabStop(bool tabStop);
    int SelStart() const;
    void setSelStart(int inicio);
    int SelLength() const { return selectedText().size(); }
    void setSelLength(int largo);

    void setFiltro(FiltroTecla filtro) { filtro_ = std::move(filtro); }
    const FiltroTecla& Filtro() const { return filtro_; }
    void setSeleccionarAlEntrar(bool si) { seleccionarAlEntrar_ = si; }

signals:
    void GotFocus();
    void LostFocus();
    void KeyPress(int16_t& KeyAscii);
    void Change();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    // Corrects one edit of the user (a key, a paste, a drop): `previo` is the text before it and
    // `nuevo` the text it left. Answering `previo` refuses the edit. By default the characters the
    // edit put in pass through the key filter.
    virtual QString CorregirEdicion(const QString& previo, const QString& nuevo);
    // Runs when the focus really leaves (or the form closes), before LostFocus is raised; false
    // when the box refused what it holds and took the focus back: LostFocus is then not raised.
    virtual bool AntesDeSalir() { return true; }
    // The edit being corrected comes from a key (not from a paste or a drop).
    bool Tecleando() const { return seleccionPrevia_.has_value(); }

    // The part of `nuevo` that an edit of `previo` put in: [inicio, inicio + largo).
    static void Insertado(const QString& previo, const QString& nuevo, int& inicio, int& largo);

private:
    struct Seleccion {
        int inicio, largo, cursor;
    };
    void AlEditar(const QString& nuevo);
    void Seleccionar(const Seleccion& s);

    Foco foco_;
    FiltroTecla filtro_;
    ColorVB fondo_ = ColorAbierto;
    bool seleccionarAlEntrar_ = true;
    QString actual_;
    QString anterior_;
    std::optional<Seleccion> seleccionPrevia_;  // while a key is typed
};

}  // namespace ui
