#pragma once

// The screen's pointer, one setting for the whole program as the forms set it: the hourglass
// while the program works, the usual pointer again after.
void PunteroReloj();
void PunteroNormal();

// The hourglass for the length of a block, the usual pointer again however the block ends.
class EsperaConReloj {
public:
    EsperaConReloj() { PunteroReloj(); }
    ~EsperaConReloj() { PunteroNormal(); }
    EsperaConReloj(const EsperaConReloj&) = delete;
    EsperaConReloj& operator=(const EsperaConReloj&) = delete;
};
