/*
 * An ordered list of shared Field pointers, looked up by position or by name with ASCII letters
 * compared without regard to case. Once enlazarTabla binds the collection to a stored table,
 * Append and Delete change the table first and the list second. A missing name or position raises
 * ItemNotFound.
 */
#include "Fields.h"

#include <cctype>

#include "Conexion.h"
#include "Dao.h"
#include "Errores.h"
#include "Esquema.h"

namespace dao {

namespace {
[[noreturn]] void noEncontrado() {
    detail::Lanzar(err::ItemNotFound, "DAO.Fields", "Item not found in this collection.");
}
}  // namespace

namespace {
// Column names are compared without regard to the case of their ASCII letters.
bool mismoNombre(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

int32_t Fields::buscar(const std::string& name) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (mismoNombre(items_[i]->Name(), name)) return static_cast<int32_t>(i);
    return -1;
}

Field& Fields::Item(int32_t index) const {
    if (index < 0 || index >= Count()) noEncontrado();
    return *items_[index];
}

Field& Fields::Item(const std::string& name) const {
    int32_t i = buscar(name);
    if (i < 0) noEncontrado();
    return *items_[i];
}

void Fields::Append(std::shared_ptr<Field> field) {
    // A null field is rejected, and so is a field already bound to a table.
    if (!field || field->enTabla())
        detail::Lanzar(err::General, "DAO.Fields", "Invalid argument.");
    // A name already present raises FieldExists before the database is touched.
    if (buscar(field->Name()) >= 0)
        detail::Lanzar(err::FieldExists, "DAO.Fields", "Can't define field more than once: '" + field->Name() + "'.");
    // The column is added before the field is bound and listed, so if AnadirColumna raises,
    // neither the field nor the list changes.
    if (conexion_) {
        detail::AnadirColumna(*conexion_, tabla_, *field);
        field->enlazarTabla(conexion_, tabla_);
    }
    items_.push_back(std::move(field));
}

void Fields::Delete(const std::string& name) {
    int32_t i = buscar(name);
    if (i < 0) noEncontrado();
    // The column is dropped under its stored spelling, not the spelling the caller passed.
    if (conexion_) detail::BorrarColumna(*conexion_, tabla_, items_[i]->Name());
    items_.erase(items_.begin() + i);
}

void Fields::enlazarTabla(std::shared_ptr<detail::Conexion> conexion, std::string tabla) {
    conexion_ = conexion;
    tabla_ = tabla;
    for (auto& f : items_) f->enlazarTabla(conexion, tabla);
}

}  // namespace dao
