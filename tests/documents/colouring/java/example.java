package org.example.demo;

import java.util.ArrayList;
import java.util.List;

/**
 * A list of greetings.
 */
@SuppressWarnings("unchecked")
public final class Greetings implements Iterable<String> {
    private static final int LIMIT = 1_000;
    private final List<String> items = new ArrayList<>();

    // adds one greeting
    @Override
    public String toString() {
        return "Greetings[" + items.size() + "]";
    }

    public void add(String text) throws IllegalArgumentException {
        if (text == null || text.isEmpty()) {
            throw new IllegalArgumentException("пусто");
        }
        char first = text.charAt(0);
        long big = 0xCAFEL + 10L;
        double ratio = 3.14e-2d;
        boolean ok = first != '\n' && big > 0 && ratio < 1.0;
        /* keep
           it */
        if (ok) items.add(text);
    }

    public static void main(String[] args) {
        var g = new Greetings();
        g.add("Привет");
        System.out.println(g);
    }
}
