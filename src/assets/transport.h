// The browser's copy of the remastered pack, "cartoon.web.gz": the content of cartoon.dat.gz with
// every image's pixels row-filtered (assets/row_filter.h), which deflates a seventh smaller, since
// smooth art predicts well from its neighbours. The pack builder writes it (magpie-packer
// --transport) and the page makes the very same pack back from it before the game starts, so only
// what a page downloads differs. After the magic, the pack's size in bytes (u32), so that the page
// makes room for it at once; then records, up to an end record:
//   TransportBytes  u32 count, then that many of the pack's bytes as they stand
//   TransportImage  u16 width, u16 height, u8 layout (RowLayout), then the filtered image
#pragma once
#include <cstdint>
#include <cstdio>

#include "io/reader.h"

inline constexpr char TransportMagic[4] = {'C', 'T', 'W', '1'};

enum TransportRecord : uint8_t { TransportEnd, TransportBytes, TransportImage, TransportRecords };

enum : int32_t {
    MostTransportEdge = 2048, // an image's width and height at most, far above the pack's largest
};

// Far more than the pack holds.
inline constexpr int64_t MostRestoredBytes = int64_t(64) << 20;

// Reads the magic and the size of the pack the form holds, at most MostRestoredBytes; false when
// it is not a transport form.
bool readTransportStart(Reader* transport, uint32_t* packBytes);
// Then writes that pack to pack from the records. False when the transport was refused (why in
// transport->failure) or memory was short; also when writing failed, and then the failure's part is
// none.
bool restorePack(Reader* transport, uint32_t packBytes, FILE* pack);
