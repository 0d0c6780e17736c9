// An uncaught exception ends the program at once. The C++ library's own handler would first write the
// exception's type to the standard error stream, which this windowed program does not have, and it
// brings the library's name demangler into the exe: about a tenth of its size. Defining the handler
// here keeps the library's copy, and the demangler with it, out of the link.
#include <cstdlib>
#include <exception>

namespace __gnu_cxx {

void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
