// The non-template code of Asio and its TLS streams, compiled once here rather than in every file that uses them. Those
// files are built with BOOST_ASIO_SEPARATE_COMPILATION and BOOST_BEAST_SEPARATE_COMPILATION (see `asio_beast_users` in
// CMakeLists.txt), which makes the libraries' headers declare this code without defining it. Beast's is in Beast.cpp,
// so that neither file takes long.
#include <boost/asio/impl/src.hpp>
#include <boost/asio/ssl/impl/src.hpp>
