#pragma once
#include <cstdint>

// Every error number this layer raises, in one place. Numbers of the controls' own platform keep
// their value, so a form that tests for one reads as it always did; ours are from 30100 up.
namespace ui {

constexpr int32_t kErrValorPropiedad = 380;        // a property set to a value it does not take
constexpr int32_t kErrFilaNoValida = 30009;        // grid: Row outside the grid
constexpr int32_t kErrColumnaNoValida = 30010;     // grid: Col outside the grid
constexpr int32_t kErrIndiceFueraDeLimites = 35600;  // a picture or an item that is not there
constexpr int32_t kErrClaveRepetida = 35602;       // an item key another item already has

constexpr int32_t kErrSinServicioMensajes = 30100;  // MsgBox with no message service in place
constexpr int32_t kErrPantallaDesconocida = 30101;  // a screen name nobody registered
constexpr int32_t kErrTablaControles = 30102;       // a control table that does not hold together

}  // namespace ui
