#pragma once
#include <optional>

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>

// The lines of a file, read a block at a time, so that what is held of the file is bounded by a
// line and not by the file: lines end in CR LF, CR or LF; a last line without an end is a line too.
// Each line is a view into the reader's block, valid until the next is asked for. Of a line longer
// than kLargoMaximo only its beginning is kept, and the rest is passed over.
class LectorLineas {
public:
    static constexpr qsizetype kBloque = 64 * 1024;
    static constexpr qsizetype kLargoMaximo = 64 * 1024;

    explicit LectorLineas(QIODevice& fichero, qsizetype bloque = kBloque);

    std::optional<QByteArrayView> Siguiente();
    // Whether a read of the file failed: the lines given were all there were before it.
    bool Fallo() const { return fallo_; }

private:
    // Moves what is not read yet to the front of the block and reads more after it; false when
    // nothing more came.
    bool Leer();
    // Where the next `c` from the current position lies in the block, or -1; kept until the reading
    // passes it, so that a block with only one of the two ends is searched once for the other.
    qsizetype Proximo(char c, qsizetype& hallado) const;
    // Where the line from the current position ends in the block: its first CR or LF, or -1.
    qsizetype FinDeLinea();
    // Passes the end of the line ending at `fin`, and the LF after a CR.
    void PasarFin(qsizetype fin);
    // Passes over the rest of a line too long to keep.
    bool Saltar();

    QIODevice& fichero_;
    qsizetype bloque_;
    QByteArray datos_;
    qsizetype p_ = 0, n_ = 0;
    qsizetype cr_ = -2, lf_ = -2;  // the next CR and LF found, -1 none in the block, -2 not looked for
    bool crAlFinal_ = false;       // a CR ended the last line at the end of the block: an LF may follow
    bool saltando_ = false;        // the rest of a line too long is being passed over
    bool fin_ = false, fallo_ = false;
};
