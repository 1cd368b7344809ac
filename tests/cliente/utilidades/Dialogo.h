#pragma once
// The file choosers of the utilities, answered as a user answers them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace prueba {

// Clicks `boton`, and in the file chooser it opens pastes the file's path into the name box and
// presses Enter; an empty path cancels the chooser with Escape (both keys are the chooser's, not
// the form's behind it). Answers the chooser's title. The chooser is looked for until it shows;
// pasting rather than typing keeps its completer's list, filled while the folder is read, from
// taking the keys.
inline QString ElegirEnDialogo(QWidget* boton, const QString& fichero) {
    QString titulo;
    QTimer buscar;
    buscar.setInterval(10);
    QElapsedTimer reloj;
    reloj.start();
    QObject::connect(&buscar, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) {
            if (reloj.elapsed() > 20000) {
                buscar.stop();
                ADD_FAILURE() << "the file chooser did not show";
            }
            return;
        }
        buscar.stop();
        titulo = d->windowTitle();
        auto* caja = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!caja) {
            ADD_FAILURE() << "the file chooser has no name box";
            return d->reject();
        }
        if (fichero.isEmpty()) return QTest::keyClick(caja, Qt::Key_Escape);
        // The chooser reads its folder after it shows and may put its own name back meanwhile:
        // the path is pasted again until it stays.
        for (int i = 0; i < 100; ++i) {
            caja->setText(fichero);
            QTest::qWait(20);
            if (caja->text() == fichero) break;
        }
        QTest::keyClick(caja, Qt::Key_Return);
        // A chooser still open (the name refused) is closed, so the test goes on.
        if (d->isVisible()) {
            ADD_FAILURE() << "the file chooser did not take " << fichero.toStdString();
            d->reject();
        }
    });
    buscar.start();
    QTest::mouseClick(boton, Qt::LeftButton, {}, QPoint(boton->width() - 6, boton->height() / 2));
    QCoreApplication::processEvents();
    buscar.stop();
    return titulo;
}

}  // namespace prueba
