/*
 * Reads a model's concept table and its rates in one server call, then answers every later
 * question by scanning those rows in memory. Leer is the only way to fill filas_ and tipos_, so
 * every query works on what it read. Each row keeps one data vector per language, and EnIdioma
 * picks the language when a question is asked, not when the table is read.
 */
#include "CatalogoConceptos.h"

#include "Declaraciones/Carga.h"
#include "Declaraciones/Servidores.h"
#include "Declaraciones/cConcepto.h"
#include "General/Compartido.h"
#include "General/general.h"
#include "Registros.h"
#include "vb/Conversion.h"

namespace {

// The entry of a pair of texts or vectors in the language of the run.
size_t EnIdioma() { return Idioma() == 0 ? 0 : 1; }

// A list with no entry shows one empty entry.
QStringList NoVacia(QStringList lista) {
    if (lista.isEmpty()) lista << QString();
    return lista;
}

}  // namespace

CatalogoConceptos CatalogoConceptos::Leer(const QString& modelo) {
    namespace C = SvrQuelva::vBufferCatalogoConceptos;
    namespace D = SvrQuelva::vBufferDatosConcepto;
    namespace T = SvrQuelva::vBufferTiposConceptos;
    vb::Variant conceptos, tipos;
    servidores::Declaraciones(RutaBDLec())->ObtenerCatalogoConceptos(modelo.toStdString(), conceptos, tipos);

    CatalogoConceptos catalogo;
    // The server's table keeps its rows in the second dimension, one concept per column index.
    for (int32_t i = 0; i <= conceptos.UBound(2); ++i) {
        Fila f{vb::CLng(conceptos(C::FECHA, i)), carga::Texto(conceptos(C::CODIGO, i)),
               {carga::Texto(conceptos(C::LISTAC, i)), carga::Texto(conceptos(C::LISTAE, i))},
               {vb::Variant::Array(0, D::Ultimo), vb::Variant::Array(0, D::Ultimo)}};
        for (size_t idioma = 0; idioma < 2; ++idioma) {
            vb::Variant& datos = f.datos[idioma];
            datos(D::DESCRIPCION) = conceptos(idioma == 0 ? C::DESCC : C::DESCE, i);
            // The rule columns keep their order between the two layouts, shifted so that
            // D::SUJETOP takes C::SUJETOP and D::SUJETOP + 2 takes C::SUJETOP + 2. Only the
            // description differs between the two language vectors.
            for (int32_t campo = D::SUJETOP; campo <= D::CODEXT; ++campo)
                datos(campo) = conceptos(C::SUJETOP + campo - D::SUJETOP, i);
        }
        catalogo.filas_.push_back(std::move(f));
    }
    for (int32_t i = 0; i <= tipos.UBound(2); ++i)
        catalogo.tipos_.emplace_back(vb::CLng(tipos(T::FECHA, i)), tipos(T::TIPOIMP, i));
    return catalogo;
}

int32_t CatalogoConceptos::Version(int32_t fecha) const {
    int32_t version = 0;
    // The last row not after `fecha` wins, which is the latest version only because the rows stand
    // in ascending version order. With versions 20000101 and 20090101, the date 20050615 gives
    // 20000101, and a date before both gives 0.
    for (const Fila& f : filas_)
        if (f.version <= fecha) version = f.version;
    return version;
}

QStringList CatalogoConceptos::Lista(int32_t version) const {
    QStringList lista;
    for (const Fila& f : filas_)
        if (f.version == version) lista << f.lista[EnIdioma()];
    return NoVacia(std::move(lista));
}

QString CatalogoConceptos::Codigo(int32_t version, const QString& texto) const {
    // The first row whose display text matches exactly, case included, gives the code.
    for (const Fila& f : filas_)
        if (f.version == version && f.lista[EnIdioma()] == texto) return f.codigo;
    return QString();
}

const CatalogoConceptos::Fila* CatalogoConceptos::Buscar(int32_t version, const QString& codigo) const {
    // Codes compare as the table's column does, without case.
    for (const Fila& f : filas_)
        if (f.version == version && f.codigo.compare(codigo, Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

bool CatalogoConceptos::Concepto(int32_t version, const QString& codigo, cConcepto& concepto) const {
    const Fila* f = Buscar(version, codigo);
    // On a miss `concepto` is left as it was.
    if (f) concepto.ActualizaConcepto(f->datos[EnIdioma()]);
    return f != nullptr;
}

QStringList CatalogoConceptos::Tipos(int32_t version, const QString& codigo) const {
    const bool sinMedio = codigo == QLatin1String("TP0");
    QStringList lista;
    for (const auto& [v, tipo] : tipos_)
        if (v == version && !(sinMedio && vb::CDbl(tipo) == 0.5)) lista << TextoLista(tipo);
    return NoVacia(std::move(lista));
}
