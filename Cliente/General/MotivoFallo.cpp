#include "MotivoFallo.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include "Compartido.h"
#include "general.h"

QString MotivoFallo(vb::CausaFallo causa) {
    return SegunIdioma(QString::fromStdString(vb::Palabras(causa, false)), QString::fromStdString(vb::Palabras(causa, true)));
}

QString FraseFallo(vb::Accion accion, vb::ClaseFichero clase, const QString& fichero, vb::CausaFallo causa) {
    const std::string ruta = QDir::toNativeSeparators(fichero).toStdString();
    return SegunIdioma(QString::fromStdString(vb::FraseFallo(accion, clase, ruta, causa, false)),
                       QString::fromStdString(vb::FraseFallo(accion, clase, ruta, causa, true)));
}

QString RemedioFallo(vb::CausaFallo causa) {
    return SegunIdioma(QString::fromStdString(vb::Remedio(causa, false)), QString::fromStdString(vb::Remedio(causa, true)));
}

void AnotarError(int32_t numero, const std::string& origen, const QString& texto) {
    qWarning().noquote() << "Error" << numero << QString::fromStdString(origen) << ":" << texto;
}

void AnotarError(const vb::Error& error) { AnotarError(error.number(), error.source(), QString::fromStdString(error.description())); }

QString MotivoFallo(const vb::Error& error) {
    AnotarError(error);
    return MotivoFallo(vb::CausaDeMotor(error.number()));
}

bool FalloDeFichero(const vb::Error& error) { return vb::CausaDeMotor(error.number()) != vb::CausaFallo::Otra; }

namespace {

// The program was removed (or its files replaced) under this running copy: its reference database,
// which the error names, is no longer there. Nothing the user was doing can go on, and nothing
// was written: what failed is a read of the reference data, inside the data server's member.
bool ProgramaRetirado(const vb::Error& error) {
    const QString referencia = RutaBDLec();
    return !referencia.isEmpty() && QString::fromStdString(error.description()).contains(referencia) && !QFileInfo::exists(referencia);
}

}  // namespace

QString DescripcionParaElUsuario(const vb::Error& error) {
    if (ProgramaRetirado(error)) {
        AnotarError(error);
        const QString ruta = QDir::toNativeSeparators(RutaBDLec());
        return SegunIdioma(QStringLiteral("El programa se ha desinstalado o sustituido mientras estaba abierto (no se encuentra %1). "
                                          "No se ha guardado nada: cierre el programa y vuelva a iniciarlo."),
                           QStringLiteral("Programa desinstalatu edo ordeztu egin da irekita zegoen bitartean (ez da aurkitu %1). "
                                          "Ez da ezer gorde: itxi programa eta abiarazi berriro."))
            .arg(ruta);
    }
    // The database layer numbers its errors from 3000 on.
    if (error.number() < 3000 || error.number() > 3999) return QString::fromStdString(error.description());
    QString frase = MotivoFallo(error);
    frase[0] = frase[0].toUpper();
    return frase + QLatin1Char('.');
}
