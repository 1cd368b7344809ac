#include "MotivoFallo.h"

#include <QDebug>
#include <QDir>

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

QString DescripcionParaElUsuario(const vb::Error& error) {
    // The database layer numbers its errors from 3000 on.
    if (error.number() < 3000 || error.number() > 3999) return QString::fromStdString(error.description());
    QString frase = MotivoFallo(error);
    frase[0] = frase[0].toUpper();
    return frase + QLatin1Char('.');
}
