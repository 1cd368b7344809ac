#pragma once

class cExportar;

// The shared instance of the utilities, created on first use and kept for the whole run.
cExportar& oExportar();
