#pragma once

// Registers the answer, content and barcode views of a mission under the names their
// records give.
void registerAnswerComponentClasses();
