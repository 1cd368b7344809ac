#pragma once
// A test of the program started on a desktop of the test's own: the desktop, an installation and a
// folder of the test's own for the program, and the program's process, ended with the test. A
// machine without the desktop's programs skips the test.
#include <gtest/gtest.h>

#include <vector>

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include "Escritorio.h"
#include "cliente/general/Instalacion.h"
#include "comun/Plazo.h"

namespace prueba {

class ProgramaEnEscritorio : public ::testing::Test {
protected:
    void SetUp() override {
        if (!escritorio_.Listo()) GTEST_SKIP() << escritorio_.Motivo().toStdString();
    }
    void TearDown() override {
        if (programa_.state() == QProcess::NotRunning) return;
        programa_.kill();
        programa_.waitForFinished(kPlazoMs);
    }

    // The program's windows on view; none once it has ended.
    std::vector<Escritorio::Ventana> Ventanas() const { return escritorio_.DelPrograma(programa_); }
    // The program's window on view that `es` picks, or whose title begins with `titulo`; 0 while
    // there is none.
    template <class Es>
    unsigned long VentanaQue(Es es) const {
        return escritorio_.VentanaQue(programa_, es);
    }
    unsigned long Ventana(const QString& titulo) const {
        return VentanaQue([&](const Escritorio::Ventana& v) { return v.titulo.startsWith(titulo); });
    }

    Escritorio escritorio_;
    Instalacion inst_;
    QProcess programa_;
    QTemporaryDir carpeta_;
};

}  // namespace prueba
