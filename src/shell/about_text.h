#pragma once
// Texts of the about box, built from the bank header and the edition state.

#include <QString>

// The six product-detail lines, each ended with CR LF.
QString about_product_details();

// The picture the about box shows: "norvoptions.jpg" for that edition, else "oemsplash.gif".
QString about_picture_name();

// The support mail link (unescaped), to the edition's own support address or the maker's.
QString about_support_mail_link();
