#pragma once
// The online tutor of a question: its address on the maker's host and the
// block of the embedded media player.

#include <QString>

// The maker's site (a bare host over http), "/tavixTV/tests/", test number, "/",
// media, with ".wmv" added unless the name already holds ".WMV", ".WAV" or
// ".MP3" in any case.
QString tutor_address(const QString& tutor_media);

// The page of the media player's download.
QString media_player_download_address();

// The embedded player for a media name or address, inserted unchanged.
QString media_player_html(const QString& media);
