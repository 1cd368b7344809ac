#pragma once

// Makes every screen of the program known to the form host by its name, so that one screen opens
// another by name only. Each screen is added here when it becomes part of the program.
void RegistrarPantallas();
