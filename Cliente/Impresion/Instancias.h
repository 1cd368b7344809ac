#pragma once

namespace impresora {
class Printer;
}

// The shared instances of printing, each created on first use and kept for the whole run.

// The program's printer object: the system's default printer until the printer dialog chooses
// another; tests give it a recording or a PDF file as its destination.
impresora::Printer& Printer();
