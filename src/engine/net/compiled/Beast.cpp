// The non-template code of Beast, compiled once here as Asio's is in Asio.cpp.
#include <boost/beast/src.hpp>
