#pragma once
// The bookshelf: each book out of place changed with the one on its place.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// Each book out of place clicked, then the book on its flag's place: the two change places.
inline void playBooks(Client& client, const Json& puzzle) {
    std::vector<std::pair<int, std::string>> books; // place, test id
    std::vector<int> flags;
    for (const Json* book : e2e::partsOf(puzzle, "ShelfBook")) {
        const Json& f = e2e::fieldsOf(*book, "ShelfBook");
        books.emplace_back(f.value("currentPosition", 0), e2e::testIdOf(*book));
        flags.push_back(f.value("flagID", 0));
    }
    for (size_t b = 0; b < books.size(); ++b)
        for (size_t c = 0; c < books.size() && books[b].first != flags[b]; ++c)
            if (books[c].first == flags[b]) {
                EXPECT_NO_THROW(client.Tap(books[b].second));
                client.Wait(100);
                EXPECT_NO_THROW(client.Tap(books[c].second));
                client.Wait(700); // the books glide and are judged
                std::swap(books[b].first, books[c].first);
            }
}

} // namespace e2e
