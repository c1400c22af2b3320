// The preprocessor loop behind the declare-it-once lists.
#pragma once

/// VORLEK_FOR_EACH(M, context, a, b) is M(context, a) M(context, b), for up to 160 items.
#define VORLEK_FOR_EACH(M, c, ...) __VA_OPT__(VORLEK_RESCAN(VORLEK_EACH1(M, c, __VA_ARGS__)))

/// VORLEK_UNWRAP(x) is x without its outer parentheses, if it has any.
#define VORLEK_UNWRAP(x) VORLEK_UNWRAP_PASTE(VORLEK_STRIP x)

/// VORLEK_APPLY(M, a, b) is M(a, b), with the arguments expanded first.
#define VORLEK_APPLY(M, ...) M(__VA_ARGS__)

// Eight items a pass keep the number of rescans, and so the compile time, low.
#define VORLEK_EACH1(M, c, x, ...) M(c, x) __VA_OPT__(VORLEK_EACH2(M, c, __VA_ARGS__))
#define VORLEK_EACH2(M, c, x, ...) M(c, x) __VA_OPT__(VORLEK_EACH3(M, c, __VA_ARGS__))
#define VORLEK_EACH3(M, c, x, ...) M(c, x) __VA_OPT__(VORLEK_EACH4(M, c, __VA_ARGS__))
#define VORLEK_EACH4(M, c, x, ...) M(c, x) __VA_OPT__(VORLEK_EACH5(M, c, __VA_ARGS__))
#define VORLEK_EACH5(M, c, x, ...) M(c, x) __VA_OPT__(VORLEK_EACH6(M, c, __VA_ARGS__))
#define VORLEK_EACH6(M, c, x, ...) M(c, x) __VA_OPT__(VORLEK_EACH7(M, c, __VA_ARGS__))
#define VORLEK_EACH7(M, c, x, ...) M(c, x) __VA_OPT__(VORLEK_EACH8(M, c, __VA_ARGS__))
#define VORLEK_EACH8(M, c, x, ...) M(c, x) __VA_OPT__(VORLEK_EACH_AGAIN VORLEK_PARENS(M, c, __VA_ARGS__))
#define VORLEK_EACH_AGAIN() VORLEK_EACH1
#define VORLEK_PARENS ()
#define VORLEK_RESCAN(...) VORLEK_RESCAN4(VORLEK_RESCAN4(VORLEK_RESCAN4(VORLEK_RESCAN4(__VA_ARGS__))))
#define VORLEK_RESCAN4(...) VORLEK_RESCAN1(VORLEK_RESCAN1(VORLEK_RESCAN1(VORLEK_RESCAN1(__VA_ARGS__))))
#define VORLEK_RESCAN1(...) __VA_ARGS__

#define VORLEK_STRIP(...) VORLEK_STRIP __VA_ARGS__
#define VORLEK_UNWRAP_PASTE(...) VORLEK_UNWRAP_PASTE2(__VA_ARGS__)
#define VORLEK_UNWRAP_PASTE2(...) VORLEK_GONE_##__VA_ARGS__
#define VORLEK_GONE_VORLEK_STRIP
