#pragma once
// A page printed to a PDF file compared with its recording, word by word, and turned into a
// picture for the docs.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <QString>

#include "comun/PalabrasPdf.h"
#include "impresora/Primitiva.h"

// Each word of a recorded text, with where it starts.
struct PalabraGrabada {
    QString texto;
    double x, y;
};

inline std::vector<PalabraGrabada> PalabrasGrabadas(const impresora::Trabajo& trabajo) {
    std::vector<PalabraGrabada> palabras;
    for (const impresora::Primitiva& d : trabajo) {
        if (d.tipo != impresora::Primitiva::Tipo::Texto) continue;
        const impresora::Medidas m(d.fuente, d.familia);
        qsizetype desde = 0;
        while (desde < d.texto.size()) {
            while (desde < d.texto.size() && d.texto[desde] == u' ') ++desde;
            qsizetype hasta = desde;
            while (hasta < d.texto.size() && d.texto[hasta] != u' ') ++hasta;
            if (hasta > desde) palabras.push_back({d.texto.mid(desde, hasta - desde), d.x1 + m.Ancho(d.texto.left(desde)), d.y1});
            desde = hasta;
        }
    }
    return palabras;
}

// Every word of the recording stands in the PDF file within half a millimetre of its recorded
// place, and the file holds no other word. Answers the number of words.
inline size_t CompararConPdf(const impresora::Trabajo& trabajo, const QString& fichero) {
    const auto grabadas = PalabrasGrabadas(trabajo);
    const auto impresas = PalabrasPdf(fichero);
    EXPECT_EQ(impresas.size(), grabadas.size());
    for (const PalabraGrabada& g : grabadas) {
        bool hallada = false;
        for (const PalabraPdf& i : impresas)
            hallada = hallada || (i.texto == g.texto && std::abs(i.x1 - g.x) <= 0.5 && std::abs(i.y1 - g.y) <= 0.5);
        EXPECT_TRUE(hallada) << g.texto.toStdString() << " at " << g.x << ", " << g.y;
    }
    return grabadas.size();
}

