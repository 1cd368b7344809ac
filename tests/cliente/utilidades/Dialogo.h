#pragma once
// The file choosers of the utilities, answered as a user answers them.
#include <QCoreApplication>
#include <QTest>

#include "cliente/ventanas/Usuario.h"

namespace prueba {

// Clicks `boton`, and in the file chooser it opens pastes the file's path into the name box and
// presses Enter; an empty path cancels the chooser with Escape (both keys are the chooser's, not
// the form's behind it). Answers the chooser's title. The chooser is looked for until it shows;
// pasting rather than typing keeps its completer's list, filled while the folder is read, from
// taking the keys.
inline QString ElegirEnDialogo(QWidget* boton, const QString& fichero) {
    return ElegirFichero(
        [boton] {
            QTest::mouseClick(boton, Qt::LeftButton, {}, QPoint(boton->width() - 6, boton->height() / 2));
            QCoreApplication::processEvents();
        },
        fichero);
}

}  // namespace prueba
