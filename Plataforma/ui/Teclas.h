#pragma once
#include <cstdint>
#include <functional>

#include <QChar>
#include <QString>

class QKeyEvent;
class QWidget;

namespace ui {

// Key codes as the program's key handlers see them: the character's code (Latin-1 for the
// letters of the program's languages), 8 backspace, 13 Enter, 27 Escape. A handler or a filter
// that answers 0 refuses the key.
namespace tecla {
constexpr int16_t Retroceso = 8;
constexpr int16_t Intro = 13;
constexpr int16_t Escape = 27;
}  // namespace tecla

// A key filter of a box: code in, code of the character to take (0 = refused).
using FiltroTecla = std::function<int16_t(int16_t)>;
// The same for a filter written to change the code in place.
FiltroTecla FiltroDe(std::function<void(int16_t&)> filtro);

// 0 for a character outside the 16-bit range of codes.
int16_t CodigoDe(QChar c);
QChar CaracterDe(int16_t codigo);
// The code a key press carries: printable character, backspace, Enter or Escape; 0 for any
// other key (arrows, function keys, shortcuts with Ctrl).
int16_t CodigoDeTecla(const QKeyEvent& e);
// What one character gives through the filter: the character it answers, or, for a letter the
// filter refuses that is spelt with plain letters (ß, æ, œ...: vb::Deletreada), those letters
// through the filter, so that no letter is lost; empty when refused.
QString FiltrarUno(QChar c, const FiltroTecla& filtro);
// Each character of the text passed through the filter (FiltrarUno): refused ones dropped, others
// replaced. It stops before the first character whose letters would pass `cabida` characters.
QString Filtrar(const QString& texto, const FiltroTecla& filtro, qsizetype cabida = -1);

// Moves the focus on as a Tab keystroke does, once the events now pending have run; with a
// window, only if the focus is still in it then.
void EnviarTab(const QWidget* ventana = nullptr);

}  // namespace ui
