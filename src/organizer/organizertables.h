#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "table/table.h"

namespace numira::organizer {

// The data module of the main program: the eight tables of the organizer and
// the reference lists, each backed by one file in the base folder (the
// program's working folder). Every table starts closed and is opened by the
// code that first uses it (Table::open; opening an open table does nothing).
// Closing the module writes back every open table holding changes; a table
// that was never opened is not written.
class DataModule1 {
public:
  explicit DataModule1(const QString& baseFolder);
  ~DataModule1();
  DataModule1(const DataModule1&) = delete;
  DataModule1& operator=(const DataModule1&) = delete;

  table::Table Direccio;     // address book, "DIRECCIO.xml"
  table::Table Tareas;       // task list, "TAREAS.xml"
  table::Table Notas;        // notes, "NOTAS.XML"
  table::Table caja;         // cash book, "caja.xml"
  table::Table cambios;      // exchange rates of the dual display, "Cambios.xml"
  table::Table Tablectes;    // physical constants, "Constante.xml"
  table::Table papel;        // paper sizes, "Papel.xml"
  table::Table TableTallas;  // clothing and shoe sizes, "tallas.xml"

  QString baseFolder() const { return baseFolder_; }
  std::vector<table::Table*> tables();
  table::Table* table(const QString& name);  // by name, without regard to case

  // The page of the address page control that is active (0 "Correo",
  // 1 "Web"); the window sets it. A new address belongs to this page.
  std::function<int()> activeAddressPage;
  // Told about every table that could not be written back.
  std::function<void(const QString& table, const QString& message)> onWriteFailed;

  // Writes back and closes every open table. False when any write failed;
  // such a table stays open, and each failure reaches onWriteFailed and
  // errors ("table: message").
  bool closeAll(QStringList* errors = nullptr);
  // Writes back every open table holding changes and leaves it open. False
  // when any write failed, each failure in errors ("table: message").
  bool writeBackAll(QStringList* errors = nullptr);

  // Calculated fields and after-insert rule of the tables.
  void papelCalcFields(table::CalcRecord& record);
  void cajaCalcFields(table::CalcRecord& record);
  void DireccioAfterInsert(table::Table& table);

private:
  void define();
  QString baseFolder_;
};

}  // namespace numira::organizer
