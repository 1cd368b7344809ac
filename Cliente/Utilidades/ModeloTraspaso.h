#pragma once
#include <cstdint>
#include <optional>

#include <QString>

#include "TraspasoDatos.h"

// The rules of the data-copy window, without the window: the database to copy, the three counts
// it shows and the state it ends in. Warnings go through the program's message boxes, with the
// window's caption as their title.
class ModeloTraspaso {
public:
    // The file name an earlier installation gives its user database.
    static const QString kNombreBase;
    // Where an earlier installation keeps it unless the user says otherwise.
    static QString RutaInicial();

    // The window opens: the initial path, every count at 0, not finished.
    void Cargar();
    // The window goes: every count back to 0.
    void Descargar();

    const QString& Ruta() const { return ruta_; }
    // The folder the file chooser opens in.
    QString Carpeta() const;
    // The file the chooser was closed with (nothing when it was cancelled): a file of another name
    // is refused with a warning; a name with a folder becomes the path.
    void Elegir(const std::optional<QString>& fichero);

    // Aceptar, in three steps so that the window shows the hourglass during the copy alone:
    // the path is checked (a path without a file, or naming one of the working databases, is
    // refused with a warning); the copy (false when it failed, with the user database and the
    // window left as they were, so that it can be tried again); and, after a failure, the
    // message that says what failed.
    bool Comprobar() const;
    bool Copiar();
    void AvisarFallo() const;
    // After a copy that stored rows in another form, left some out or copied some the user is to
    // know of: how many, and the file that lists them.
    void AvisarListados() const;
    bool Terminado() const { return terminado_; }

    // Rows stored by the copy (0 until it is done).
    int32_t Declaraciones() const { return resultado_.declaraciones; }
    int32_t Contribuyentes() const { return resultado_.contribuyentes; }
    int32_t Presentadores() const { return resultado_.presentadores; }

private:
    void Avisar(int id) const;

    QString ruta_;
    ResultadoTraspaso resultado_;
    bool terminado_ = false;
};
