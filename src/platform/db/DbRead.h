#pragma once
// What a read of a database gives back: the value read, or the status of a read that
// failed (a page that could not be read or did not pass its check, a closed record
// set, no current row, a field the table does not have). The failure travels with the
// read, so a read that failed can never pass for an empty value:
//
//   const DbRead<QString> nombre = rs.Field("Nombre");
//   if (!nombre) {
//       AvisarLecturaFallida(app, "los datos de este paciente");  // nothing shown
//       return;
//   }
//   LblNombre->setText(*nombre);
//
// There is no conversion to the value: it is taken with value(), * or ->, after the
// check. Taking the value of a failed read is a programming error: it asserts in a
// debug build and gives an empty value otherwise.
#include "platform/db/DbStatus.h"

#include <QtGlobal>
#include <utility>

template <typename T>
class [[nodiscard]] DbRead {
public:
    // A read that succeeded.
    DbRead(T value) : value_(std::move(value)) { }
    // A read that failed, with its reason.
    DbRead(DbStatus failure) : status_(std::move(failure))
    {
        Q_ASSERT_X(!status_.ok(), "DbRead", "a failed read without its failure");
        if (status_.ok())
            status_.error = DbError::Damaged;
    }

    bool ok() const { return status_.ok(); }
    explicit operator bool() const { return ok(); }
    // OK, or why the read failed.
    const DbStatus &status() const { return status_; }

    const T &value() const &
    {
        checked();
        return value_;
    }
    T &value() &
    {
        checked();
        return value_;
    }
    // Of a read that is a temporary, the value itself, so that it lives on where it is
    // used (for (const auto &row : *rs.ListAll(...))).
    T value() &&
    {
        checked();
        return std::move(value_);
    }
    const T &operator*() const & { return value(); }
    T &operator*() & { return value(); }
    T operator*() && { return std::move(*this).value(); }
    const T *operator->() const { return &value(); }
    T *operator->() { return &value(); }

private:
    void checked() const { Q_ASSERT_X(ok(), "DbRead", "the value of a read that failed"); }

    T value_{};
    DbStatus status_;
};
